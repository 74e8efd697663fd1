/*
 * Keeps shader values in a flat list of entries, searched by property number. The setters all end
 * in Slot, which finds or adds the entry, while the getters go through Find and turn a missing
 * entry into zero. The numbers come from one table of names that only grows, so an id stays valid
 * for the whole run.
 */
#include "engine/render/property_block.h"

#include <algorithm>

#include "engine/assets/load_asset.h"
#include "engine/core/json.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

template <class T>
T ValueOrZero(const PropertyBlock::Value* value) {
    // get_if gives null for a null pointer as well as for another type, so both come out as zero.
    const T* typed = std::get_if<T>(value);
    return typed ? *typed : T(0.f);
}

bool UniformsAreAmong(const PropertyBlock& some, const PropertyBlock& all) {
    return std::ranges::all_of(some.Entries(), [&](const PropertyBlock::Entry& entry) {
        if (entry.Id.TravelsInVertices()) return true;
        const PropertyBlock::Value* other = all.Find(entry.Id);
        return other && *other == entry.Value;
    });
}

}  // namespace

// These numbers are places in the table of names below and must keep its order. TravelsInVertices
// compares with the last of them. constinit makes them ready before any static object with a
// runtime constructor uses them.
constinit const PropertyId PropertyId::FillColor{0u};
constinit const PropertyId PropertyId::FillPhase{1u};
constinit const PropertyId PropertyId::EffectAmount{2u};
constinit const PropertyId PropertyId::TintColor{3u};

PropertyId::PropertyId(std::string_view name) {
    static std::vector<std::string> names{"_FillColor", "_FillPhase", "_EffectAmount", "_TintColor"};
    // An unknown name is found at the end, whose distance is the size, exactly the place it is
    // about to take. The first new name gets 4.
    _index = static_cast<unsigned>(std::ranges::find(names, name) - names.begin());
    if (_index == names.size()) names.emplace_back(name);
}

template <class T>
T& PropertyBlock::Slot(PropertyId id) {
    const auto entry = std::ranges::find(_entries, id, &Entry::Id);
    Value& value = entry != _entries.end() ? entry->Value : _entries.emplace_back(Entry{id, {}}).Value;
    // A value of the right type is kept, so a list can reuse its memory on assignment; any other
    // type is replaced by an empty T. The reference holds only until another entry is added.
    return std::holds_alternative<T>(value) ? std::get<T>(value) : value.emplace<T>();
}

PropertyBlock PropertyBlock::FromJson(const Json& json) {
    PropertyBlock block;
    for (const auto& [name, value] : json.AsObject()) {
        const PropertyId id{std::string_view(name)};
        if (value.IsArray()) {
            std::array<float, 4> numbers{};
            detail::ReadFloats(numbers, 1, value);
            block.SetVector(id, {numbers[0], numbers[1], numbers[2], numbers[3]});
        } else if (!value.IsString()) {
            block.SetFloat(id, value.AsFloat());
        } else if (const std::optional<Color> color = Color::Parse(value.AsString())) {
            block.SetColor(id, *color);
        } else {
            block.SetTexture(id, LoadAsset<Texture>(value.AsString()));
        }
    }
    return block;
}

Json PropertyBlock::ToJson() const {
    return {};
}

void PropertyBlock::SetFloat(PropertyId id, float value) {
    Slot<float>(id) = value;
}

void PropertyBlock::SetVector(PropertyId id, Vector4 value) {
    Slot<Vector4>(id) = value;
}

void PropertyBlock::SetColor(PropertyId id, const Color& value) {
    // Colours are stored as vectors, so either setter overwrites the other's value and GetColor
    // also reads a plain vector.
    SetVector(id, {value.r, value.g, value.b, value.a});
}

void PropertyBlock::SetMatrix(PropertyId id, const Matrix4& value) {
    Slot<Matrix4>(id) = value;
}

void PropertyBlock::SetFloats(PropertyId id, std::span<const float> values) {
    Slot<std::vector<float>>(id).assign(values.begin(), values.end());
}

void PropertyBlock::SetVectors(PropertyId id, std::span<const Vector4> values) {
    Slot<std::vector<Vector4>>(id).assign(values.begin(), values.end());
}

void PropertyBlock::SetTexture(PropertyId id, std::shared_ptr<Texture> value) {
    Slot<std::shared_ptr<Texture>>(id) = std::move(value);
}

float PropertyBlock::GetFloat(PropertyId id) const {
    return ValueOrZero<float>(Find(id));
}

Vector4 PropertyBlock::GetVector(PropertyId id) const {
    return ValueOrZero<Vector4>(Find(id));
}

Color PropertyBlock::GetColor(PropertyId id) const {
    const Vector4 value = GetVector(id);
    return {value.x, value.y, value.z, value.w};
}

// The pointer leads into the list of entries, so adding a property or clearing the block can
// invalidate it.
const PropertyBlock::Value* PropertyBlock::Find(PropertyId id) const {
    const auto entry = std::ranges::find(_entries, id, &Entry::Id);
    return entry != _entries.end() ? &entry->Value : nullptr;
}

bool PropertyBlock::HasSameUniforms(const PropertyBlock& other) const {
    // One direction would miss entries that only the other block has. The order of entries does
    // not matter, but an explicit zero differs from an unset property, and textures are equal only
    // if they are the same object.
    return UniformsAreAmong(*this, other) && UniformsAreAmong(other, *this);
}

}  // namespace engine
