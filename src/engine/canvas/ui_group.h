#pragma once

#include "engine/canvas/canvas_element.h"

namespace engine {

/// Fades, disables or makes untouchable everything on and below its object.
class UiGroup final : public CanvasElement {
public:
    /// False when any group on or above the node is not interactable.
    static bool AllowsInteraction(const SceneObject& node);

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = Clamp01(alpha); }
    /// Controls that are not interactable still swallow the pointer.
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    bool BlocksPointer() const { return _blocksPointer; }
    void SetBlocksPointer(bool blocks) { _blocksPointer = blocks; }

    void Modify(Paint& paint) const override;

private:
    float _alpha = 1.f;
    bool _interactable = true;
    bool _blocksPointer = true;
    ENGINE_FIELDS(UiGroup, CanvasElement, _alpha, _interactable, _blocksPointer)
};

}  // namespace engine
