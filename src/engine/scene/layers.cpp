/*
 * Translates between layer names and numbers through one table loaded from content. A name's place
 * in the list is its index and also its bit in a mask, so reordering the list changes what a
 * number means, while names in content still hold.
 */
#include "engine/scene/layers.h"

#include "engine/assets/load_asset.h"
#include "engine/core/register.h"
#include "engine/core/services.h"

namespace engine {
namespace {

struct LayerNames {
    std::vector<std::string> Names;

    void OnFieldsSet() const {
        // A mask has 32 bits, one for each layer, and index 0 is the default, so it needs a name.
        if (Names.empty() || Names.size() > 32) throw DataError("there must be 1 to 32 layers");
    }
    ENGINE_RECORD(LayerNames, Names)
};
ENGINE_REGISTER(LayerNames)

const std::vector<std::string>& Names() {
    struct Loaded {
        std::shared_ptr<LayerNames> Table = LoadAsset<LayerNames>("Layers");
    };
    return Service<Loaded>().Table->Names;
}

}  // namespace

Layer Layer::Named(std::string_view name) {
    const auto found = std::ranges::find(Names(), name);
    if (found == Names().end()) detail::ThrowUnknownName(name, typeid(Layer));
    // With the names A, B and C, C gets index 2 and its mask is 1 << 2, or 4.
    return {static_cast<int>(found - Names().begin())};
}

const std::string& Layer::Name() const {
    return Names().at(static_cast<std::size_t>(Index));
}
Layer Layer::FromJson(const Json& json) {
    return Named(json.AsString());
}
Json Layer::ToJson() const {
    return Name();
}

LayerMask LayerMask::Named(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (const std::string_view name : names) mask = mask | Of(Layer::Named(name));
    return mask;
}

LayerMask LayerMask::FromJson(const Json& json) {
    if (json == "Everything") return Everything();
    LayerMask mask;
    for (const Json& name : json.AsArray()) mask = mask | Of(Layer::FromJson(name));
    return mask;
}

Json LayerMask::ToJson() const {
    Json::Array names;
    // Bits past the last name are not written: with three layers, Everything becomes a list of
    // three names.
    for (Layer layer; layer.Index < std::ssize(Names()); ++layer.Index) {
        if (Contains(layer)) names.push_back(layer.ToJson());
    }
    return names;
}

}  // namespace engine
