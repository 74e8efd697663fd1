#pragma once

#include "engine/canvas/pointer_event.h"
#include "frame/prelude.h"

namespace engine {
class Graphic;
class Image;
class Label;
class UiRect;
}  // namespace engine

namespace ui {

/// An overlay with the frame rate of the last second and a graph of the last sixteen. A click makes it fainter or
/// stronger, which is remembered between runs.
class PerformanceMonitor final : public Component, public engine::PressListener {
public:
    void ToggleTransparency();

    void OnCreated() override;
    void OnEnabled() override;
    void OnUpdate() override;
    void OnPointerClick(const engine::PointerEvent&) override { ToggleTransparency(); }

private:
    void FillLowerHalf();
    void AddFps(double elapsed);
    void UpdateGraphMaterial();
    float ChosenAlpha() const;
    void SetAlpha(float alpha);
    Task<> AnimateTransparencyRoutine(float target);

    Ref<engine::Image> Graph;
    Ref<engine::Label> FramesText;
    float Padding = 0.f;
    Ref<engine::UiRect> Transform;  // is given the lower half of its parent; without one, this object's rectangle is
    float Transparency = 0.3f;
    float Opaque = 0.85f;
    std::vector<Ref<engine::Graphic>> TransparencyObjects;

    std::array<int, 16> _graphData{};  // oldest first
    double _time = 0;                  // when the counting of _frames began
    int _frames = 0;
    ENGINE_FIELDS(PerformanceMonitor, Component, Graph, FramesText, Padding, Transform, Transparency, Opaque,
                  TransparencyObjects)
};

}  // namespace ui
