#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class Json;

/// One of the up to 32 named groups that physics, picking and cameras tell apart. The names are content
/// ("Layers"); the first is the default.
struct Layer {
    int Index = 0;

    /// Throws `DataError` for an unknown name.
    static Layer Named(std::string_view name);
    const std::string& Name() const;
    bool operator==(const Layer&) const = default;

    static Layer FromJson(const Json& json);
    Json ToJson() const;
};

/// A set of layers. In content it is a list of names, or "Everything".
struct LayerMask {
    std::uint32_t Bits = 0;

    static constexpr LayerMask Everything() { return {~0u}; }
    static constexpr LayerMask Of(Layer layer) { return {1u << layer.Index}; }
    static LayerMask Named(std::initializer_list<std::string_view> names);

    constexpr bool Contains(Layer layer) const { return (Bits >> layer.Index & 1u) != 0; }
    constexpr LayerMask operator|(LayerMask other) const { return {Bits | other.Bits}; }
    constexpr LayerMask operator&(LayerMask other) const { return {Bits & other.Bits}; }
    constexpr LayerMask operator~() const { return {~Bits}; }
    bool operator==(const LayerMask&) const = default;

    static LayerMask FromJson(const Json& json);
    Json ToJson() const;
};

}  // namespace engine
