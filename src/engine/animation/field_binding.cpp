/*
 * Ties a keyed target to a component's field and writes sampled values into it. The constructor
 * finds the field, checks that the keys fit and records its rest value; after that, WriteNumbers
 * serves fields keyed with numbers and WriteChoice those keyed with choices. Both skip unchanged
 * values and do nothing once the component is gone.
 */
#include "engine/animation/field_binding.h"

#include <fmt/format.h>

#include "engine/animation/animation_set.h"
#include "engine/assets/load_asset.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

using SpriteField = std::shared_ptr<const Sprite>;

template <class T>
std::size_t FloatsIf(const FieldAccess& field) {
    return field.As<T>() ? sizeof(T) / sizeof(float) : 0;
}

}  // namespace

FieldBinding::FieldBinding(const SceneObject& node, const AnimatedTarget& target, std::span<float> rest)
    : _isEnabledFlag(target.Field == "_enabled") {
    for (Component* component : node.Components()) {
        const TypeInfo* type = TypeRegistry::Find(typeid(*component));
        // Once _type is set the rest are passed over, so the first component of that name wins.
        if (_type || !type || type->ShortName() != target.Component) continue;
        _component = component;
        _type = type;
        _field = FindField(*component, target.Field);
    }
    const std::string name = fmt::format("{}:{}.{}", target.Path, target.Component, target.Field);
    if (!_field) throw DataError(fmt::format("the clips key {}, which does not exist", name));

    const std::size_t floats = FloatsIf<float>(_field) + FloatsIf<Vector2>(_field) + FloatsIf<Vector3>(_field) +
                               FloatsIf<Vector4>(_field) + FloatsIf<Color>(_field);
    const std::size_t numbers = _field.As<int>() ? 1 : floats;
    // Shifting out the bits that the field has room for must leave none: a key on part 2 of a
    // Vector2 gives 4 >> 2 = 1 and fails. Choices fit only a field without numbers.
    if (target.Choices.empty() ? target.KeyedParts >> numbers != 0 : numbers > 0)
        throw DataError(fmt::format("the keys of {} do not fit the field", name));

    // Empty for an int, which WriteNumbers handles apart.
    _floats = {static_cast<float*>(_field.Address), floats};
    std::ranges::copy(_floats, rest.begin());
    if (const int* whole = _field.As<int>()) rest[0] = static_cast<float>(*whole);
    if (target.Choices.empty()) return;
    rest[0] = RestChoice;
    _restChoice = _field.Value->Write(_field.Address);
    if (const SpriteField* sprite = _field.As<SpriteField>()) {
        _restSprite = *sprite;
        for (const Json& key : target.Choices)
            _sprites.push_back(key.IsNull() ? nullptr : LoadAsset<Sprite>(key.AsString()));
    }
}

void FieldBinding::WriteNumbers(std::span<const float> values, std::uint32_t parts) const {
    if (!_component) return;
    bool changed = false;
    for (std::size_t i = 0; i < _floats.size(); ++i) {
        if (parts >> i & 1u) changed |= std::exchange(_floats[i], values[i]) != values[i];
    }
    // An int takes the rounded number, so small changes that round alike do not notify the
    // component.
    if (_floats.empty()) changed = std::exchange(*_field.As<int>(), RoundToInt(values[0])) != RoundToInt(values[0]);
    if (changed) TellComponent();
}

void FieldBinding::WriteChoice(float index, std::span<const Json> choices) {
    // _writtenChoice starts as RestChoice, so laying the rest value first writes nothing.
    if (!_component || std::exchange(_writtenChoice, index) == index) return;
    const Json& value = index == RestChoice ? _restChoice : choices[static_cast<std::size_t>(index)];
    // Goes through SetEnabled instead of writing the flag directly, and so skips TellComponent.
    if (_isEnabledFlag) return _component->SetEnabled(value.AsBool());

    if (SpriteField* sprite = _field.As<SpriteField>()) {
        *sprite = index == RestChoice ? _restSprite : _sprites[static_cast<std::size_t>(index)];
    } else {
        Reader reader;
        _field.Value->Read(_field.Address, value, reader);
    }
    TellComponent();
}

void FieldBinding::TellComponent() const {
    // dynamic_cast to void* gives the address of the whole object, which may differ from that of
    // its Component base.
    if (_type->FieldsSet) _type->FieldsSet(dynamic_cast<void*>(_component.Get()));
}

}  // namespace engine
