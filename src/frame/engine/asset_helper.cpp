/*
 * Holds the parts of AssetHelper that need no template: scene loading, the store behind Keep and
 * the kind test behind IsOfKind. A load by reference passes the kind test first, then loads, then
 * leaves a shared asset in the store.
 */
#include "frame/engine/asset_helper.h"

#include <unordered_set>

#include "engine/core/services.h"
#include "engine/scene/scene.h"

namespace helpers {

using engine::Assets;
using engine::Task;

namespace {

// Owning pointers keep the assets alive. As a set it holds an asset once, however often it is
// loaded.
struct ReferenceCache {
    std::unordered_set<std::shared_ptr<const void>> Kept;
};

Task<AssetHelper::Node> AwaitScene(engine::TaskScope, std::string key, engine::CancellationToken token) {
    token.ThrowIfCancelled();
    co_return co_await engine::Scene::Load(std::move(key)).Until(token);
}

}  // namespace

Task<> AssetHelper::InitializeAsync() {
    // The check runs inside the task, so an empty catalogue fails the task instead of throwing at
    // the caller.
    return Start({}, [] {
        if (Assets::Keys().empty()) throw engine::DataError("The content folder holds no assets");
    });
}

Task<AssetHelper::Node> AssetHelper::LoadSceneAsync(std::string key, Token token) {
    // Takes the scope of the whole run, not the active one that Start uses, because the wait spans
    // a change of scene.
    return AwaitScene(engine::TaskScope::WholeRun(), std::move(key), std::move(token));
}

Task<AssetHelper::Node> AssetHelper::LoadSceneObject(Reference reference, Token token) {
    return LoadAssetAsyncByRef<engine::SceneObject>(std::move(reference), std::move(token));
}

void AssetHelper::Keep(std::shared_ptr<const void> asset) {
    engine::Service<ReferenceCache>().Kept.insert(std::move(asset));
}

bool AssetHelper::IsJsonOf(std::string_view key, bool (engine::TypeInfo::*fits)() const) {
    // A lone .svg has no JSON document to look into, so it is ruled out before one is requested.
    if (Assets::FindFile(key, ".svg") && !Assets::FindFile(key, ".json")) return false;
    const engine::Json* tag = Assets::Document(key).Find("$type");
    // A document without a tag passes, with or without a test. A tagged one fails when no test is
    // given, since the caller then wants a template.
    if (!tag || !fits) return !tag;
    return std::ranges::any_of(engine::TypeRegistry::All(), [&](const engine::TypeInfo* type) {
        return (type->Name == tag->AsString() || type->ShortName() == tag->AsString()) && (type->*fits)();
    });
}

}  // namespace helpers
