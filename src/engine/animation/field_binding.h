#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/core/type_info.h"

namespace engine {

struct AnimatedTarget;
class Component;
class SceneObject;
struct Sprite;

/// One field of one component, as clips write it.
class FieldBinding final {
public:
    /// The index of a choice that stands for the value that the field had when it was bound.
    static constexpr float RestChoice = -1.f;

    /// Fills `rest` with the field's numbers. Throws `DataError` if it is missing or its keys do not fit it.
    FieldBinding(const SceneObject& node, const AnimatedTarget& target, std::span<float> rest);

    /// Writes the numbers whose bits are set in `parts`.
    void WriteNumbers(std::span<const float> values, std::uint32_t parts) const;
    void WriteChoice(float index, std::span<const Json> choices);

private:
    void TellComponent() const;

    Ref<Component> _component;
    const TypeInfo* _type = nullptr;
    FieldAccess _field;
    std::span<float> _floats;
    Json _restChoice;
    std::shared_ptr<const Sprite> _restSprite;
    std::vector<std::shared_ptr<const Sprite>> _sprites;  // the choices, loaded
    float _writtenChoice = RestChoice;
    bool _isEnabledFlag = false;
};

}  // namespace engine
