/*
 * Loads the content and keeps what the rules will ask for. LoadAll sets an observer that notes
 * each record with its place, then loads key by key; an exception becomes a complaint, and loading
 * goes on with the next key.
 */
#include "check.h"

#include "engine/assets/assets.h"

namespace check {
namespace {

using engine::Assets;

// The settings are read at start-up and the sound recipes by the build, each with its own checks.
bool IsAsset(const std::string& key) {
    return key != "settings" && !key.starts_with("Sounds/");
}

}  // namespace

// Rules add themselves during static initialization, whose order across source files is not fixed,
// so the list is created on first use.
std::vector<Rule>& Rules() {
    static std::vector<Rule> rules;
    return rules;
}

void Content::LoadAll() {
    Assets::ObserveReads([this](const engine::TypeInfo& type, void* record, const engine::Reader& reader) {
        _records.push_back({&type, record, reader.Where()});
    });
    for (const std::string& key : Assets::Keys()) {
        try {
            if (IsAsset(key)) Load(key);
        } catch (const std::exception& error) {
            Complain(error.what());
        }
    }
}

void Content::Load(const std::string& key) {
    ++_assetCount;
    if (Assets::Document(key).Find("$type")) {
        // Held on to because _records keeps bare pointers into what was loaded.
        _assets.push_back(Assets::Load(key, engine::AssetKind{}));
    } else {
        Assets::Template(key);
        _templates.push_back(key);
    }
}

engine::SceneObject& Content::TemplateOf(const std::string& key) {
    return *Assets::Template(key);
}

std::string Content::PlaceOf(const std::string& key, const engine::Component& component) {
    std::string path;
    // Climbs to the root, which adds no part of its own. An Image on the root's child Bar gives
    // "/children/Bar/components/Image".
    for (const engine::SceneObject* node = &component.Node(); node->Parent(); node = node->Parent()) {
        path.insert(0, "/children/" + node->Name());
    }
    return fmt::format("{}.json: {}/components/{}", key, path, engine::ShortNameOf(typeid(component)));
}

}  // namespace check
