#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Json;
class Texture;

/// The name of a shader property, looked up once so that it compares as a number.
class PropertyId final {
public:
    PropertyId(std::string_view name);
    PropertyId(const char* name) : PropertyId(std::string_view(name)) {}

    /// "_FillColor", "_FillPhase", "_EffectAmount" (grey) and "_TintColor" work with every shader. They are written
    /// into the vertices, so a flashing enemy does not cost a draw call.
    static const PropertyId FillColor, FillPhase, EffectAmount, TintColor;
    bool TravelsInVertices() const { return _index <= TintColor._index; }

    friend bool operator==(PropertyId, PropertyId) = default;

private:
    constexpr explicit PropertyId(unsigned index) : _index(index) {}

    unsigned _index;
};

/// Values for a shader's uniforms: those of a material, or those by which one renderer differs from its material.
class PropertyBlock final {
public:
    using Value =
        std::variant<float, Vector4, Matrix4, std::vector<float>, std::vector<Vector4>, std::shared_ptr<Texture>>;
    struct Entry {
        PropertyId Id;
        PropertyBlock::Value Value;

        friend bool operator==(const Entry&, const Entry&) = default;
    };

    /// In content a value is a number, a list of up to four, a colour, or the key of a picture to use as a texture.
    static PropertyBlock FromJson(const Json& json);
    /// Properties are never stored.
    Json ToJson() const;

    /// Also serves `int` uniforms.
    void SetFloat(PropertyId id, float value);
    /// Also serves `vec2` and `vec3` uniforms.
    void SetVector(PropertyId id, Vector4 value);
    void SetColor(PropertyId id, const Color& value);
    void SetMatrix(PropertyId id, const Matrix4& value);
    void SetFloats(PropertyId id, std::span<const float> values);
    void SetVectors(PropertyId id, std::span<const Vector4> values);
    void SetTexture(PropertyId id, std::shared_ptr<Texture> value);
    void Clear() { _entries.clear(); }

    /// The getters give zero for a property that is not set.
    float GetFloat(PropertyId id) const;
    Vector4 GetVector(PropertyId id) const;
    Color GetColor(PropertyId id) const;
    const Value* Find(PropertyId id) const;
    bool IsEmpty() const { return _entries.empty(); }
    const std::vector<Entry>& Entries() const { return _entries; }

    /// Whether the two blocks agree in everything that does not travel in vertices.
    bool HasSameUniforms(const PropertyBlock& other) const;

private:
    template <class T>
    T& Slot(PropertyId id);

    std::vector<Entry> _entries;
};

}  // namespace engine
