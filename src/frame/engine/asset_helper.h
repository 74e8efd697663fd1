#pragma once

#include <memory>
#include <string>

#include "engine/assets/load_asset.h"
#include "engine/scene/scene_object.h"
#include "engine/tasks/task.h"

namespace helpers {

/// A field that names an asset to be loaded later. References are equal when they name the same asset.
using Reference = engine::AssetKey;
using ReferenceScene = engine::AssetKey;

/// A template is held as its root, or as a component of its root; any other asset is shared.
template <class T>
using Asset = std::conditional_t<std::derived_from<T, engine::Object>, engine::Ref<T>, std::shared_ptr<T>>;

/// Loads assets for the game's flows. Everything but a scene is ready inside the call, so awaiting it costs no frame.
/// A failed load, or a token that is cancelled already, fails the task.
class AssetHelper final {
public:
    using Node = engine::Ref<engine::SceneObject>;
    using Token = engine::CancellationToken;

    /// Reads the catalogue of the content folder.
    static engine::Task<> InitializeAsync();
    /// Replaces the scene at the end of the frame and gives the new one's root.
    static engine::Task<Node> LoadSceneAsync(std::string key, Token token = {});

    /// The load behind all the others, for callers that need no task. A template without a `T` gives nothing.
    template <class T>
    static Asset<T> LoadAsset(std::string_view key) {
        if constexpr (std::derived_from<T, engine::Object>) {
            return engine::Assets::Template(key)->template Get<T>();
        } else {
            return engine::LoadAsset<T>(key);
        }
    }

    template <class T>
    static engine::Task<Asset<T>> LoadAssetAsync(std::string key, Token token = {}) {
        return Start(token, [key] { return LoadAsset<T>(key); });
    }

    /// The asset stays loaded for the rest of the run. One that is not a `T` gives nothing.
    template <class T>
    static engine::Task<Asset<T>> LoadAssetAsyncByRef(Reference reference, Token token = {}) {
        return Start(token, [reference]() -> Asset<T> {
            if (engine::Assets::Exists(reference.Key) && !IsOfKind<T>(reference.Key)) return nullptr;
            Asset<T> asset = LoadAsset<T>(reference.Key);
            if constexpr (!std::derived_from<T, engine::Object>) Keep(asset);
            return asset;
        });
    }

    static engine::Task<Node> LoadSceneObject(Reference reference, Token token = {});

    /// Gives the copy's `T`, or nothing when the template has none.
    template <class T = engine::SceneObject>
    static engine::Task<engine::Ref<T>> InstantiateAsync(std::string key, Token token = {}) {
        return InstantiateAsync<T>(Reference{std::move(key)}, nullptr, std::move(token));
    }
    template <class T = engine::SceneObject>
    static engine::Task<engine::Ref<T>> InstantiateAsync(Reference reference, Node parent = {}, Token token = {}) {
        return Start(token, [reference, parent] {
            return engine::Instantiate(engine::Assets::Template(reference.Key), parent)->template Get<T>();
        });
    }

    /// Whether the asset of that key, which must exist, can be loaded as a `T`.
    template <class T>
    static bool IsOfKind(std::string_view key) {
        using Plain = std::remove_const_t<T>;
        if constexpr (std::derived_from<T, engine::Object>) {
            return IsJsonOf(key, nullptr);
        } else if constexpr (engine::LoadsItself<Plain>) {
            return true;  // only the type itself can tell, by loading
        } else {
            return IsJsonOf(key, &engine::TypeInfo::Is<Plain>);
        }
    }

private:
    template <class Load>
    static auto Start(Token token, Load load) {
        return Run(engine::TaskScope::Active(), std::move(token), std::move(load));
    }
    template <class Load>
    static engine::Task<std::invoke_result_t<Load>> Run(engine::TaskScope, Token token, Load load) {
        token.ThrowIfCancelled();
        co_return load();
    }

    static void Keep(std::shared_ptr<const void> asset);
    /// With no test given, the document must be a template.
    static bool IsJsonOf(std::string_view key, bool (engine::TypeInfo::*fits)() const);
};

}  // namespace helpers
