/*
 * Counts frames against the unscaled clock and, about once a second, turns the count into a text
 * and a new point of the graph. OnUpdate drives this: it fits the panel to its parent, counts the
 * frame and, once a second has passed, hands the elapsed time to AddFps, which shifts the history
 * and has UpdateGraphMaterial send it on. Clicks take a separate path, through a stored preference
 * to a fade of the listed graphics.
 */
#include "ui/developer/performance_monitor.h"

#include "engine/application.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/canvas/ui_rect.h"
#include "engine/core/register.h"
#include "engine/platform/preferences.h"
#include "engine/render/material.h"
#include "frame/utils/math_utils.h"

namespace ui {
namespace {

constexpr std::string_view Key = "_PerfGraph";

bool IsFaint() {
    return engine::Platform::Preferences().GetInt(Key, 1) >= 1;
}

}  // namespace

ENGINE_REGISTER(PerformanceMonitor)

void PerformanceMonitor::OnCreated() {
    const Vector2 RightEdge{1.f, 0.5f};
    const auto rect = Node().Get<engine::UiRect>();
    rect->SetAnchors(RightEdge, RightEdge);
    rect->SetPivot(RightEdge);
    rect->SetAnchoredPosition({0.f, 350.f});
    if (!Transform) Transform = rect;
    SetAlpha(ChosenAlpha());
}

// Starts a new window and an empty graph, so the time spent disabled is not counted as one very
// long frame.
void PerformanceMonitor::OnEnabled() {
    _time = Clock::PreciseUnscaledNow();
    _frames = 0;
    _graphData = {};
    UpdateGraphMaterial();
}

void PerformanceMonitor::OnUpdate() {
    FillLowerHalf();
    ++_frames;
    // The window closes on the first frame at or past one second, so its true length is passed on.
    // The frame is counted beforehand, which keeps AddFps from dividing by zero.
    const double elapsed = Clock::PreciseUnscaledNow() - _time;
    if (elapsed < 1) return;
    AddFps(elapsed);
    _frames = 0;
    _time = Clock::PreciseUnscaledNow();
}

void PerformanceMonitor::FillLowerHalf() {
    const SceneObject* const parent = Transform->Node().Parent();
    const auto around = parent ? parent->Get<engine::UiRect>() : nullptr;
    if (!around) return;
    const Vector2 half = around->Size() * Vector2(1.f, 0.5f);
    const Vector2 size = half - 2.f * Padding;
    Transform->SetAnchors({0.f, 1.f}, {0.f, 1.f});
    Transform->SetSize(size);
    // The anchor is the parent's top left corner, so y runs downward from 0 to minus its height.
    // With a 400 by 800 parent, padding 10 and pivot (1, 0.5), the size is 380 by 380 and the
    // position (390, -600).
    Transform->SetAnchoredPosition(Vector2(Padding, Padding - 2.f * half.y) + size * Transform->Pivot());
}

void PerformanceMonitor::AddFps(double elapsed) {
    const int milliseconds = engine::RoundToInt(elapsed / _frames * 1000);
    const int fps = engine::TruncateToInt(std::round(_frames / elapsed));
    if (FramesText)
        FramesText->SetText(fmt::format("{}<size=80%>fps</size>\n<size=70%>({}ms)</size>", fps, milliseconds));
    std::shift_left(_graphData.begin(), _graphData.end(), 1);
    _graphData.back() = fps;
    UpdateGraphMaterial();
}

void PerformanceMonitor::UpdateGraphMaterial() {
    constexpr float Smooth = 60.f;
    if (!Graph || !Graph->Material()) return;
    // The full height of the graph stands for the target rate, but never for less than 60. At a
    // target of 120, a second with 90 fps is stored as 0.75 and `_PerfGraphMax` becomes 0.5.
    const float reference = std::max(static_cast<float>(engine::Application::TargetFrameRate()), Smooth);
    engine::Matrix4 graph(0.f);
    for (int i = 0; i < std::ssize(_graphData); ++i) {
        // The sixteen values fill the matrix four by four, oldest first: value 5 goes to [1][1].
        graph[i / 4][i % 4] = engine::Clamp01(static_cast<float>(_graphData.at(i)) / reference);
    }
    Graph->Material()->Properties.SetMatrix("_PerfGraph", graph);
    Graph->Material()->Properties.SetFloat("_PerfGraphMax", Smooth / reference);
}

void PerformanceMonitor::ToggleTransparency() {
    engine::Platform::Preferences().SetInt(Key, IsFaint() ? 0 : 1);
    // A fade that is still running would go on setting its own alphas beside the new one.
    StopRoutines();
    StartRoutine(AnimateTransparencyRoutine(ChosenAlpha()));
}

float PerformanceMonitor::ChosenAlpha() const {
    return IsFaint() ? Transparency : Opaque;
}

void PerformanceMonitor::SetAlpha(float alpha) {
    for (const auto& graphic : TransparencyObjects) graphic->SetAlpha(alpha);
}

Task<> PerformanceMonitor::AnimateTransparencyRoutine(float target) {
    constexpr float Duration = 0.25f;
    float start = 0.f;
    for (const auto& graphic : TransparencyObjects) {
        // The fade starts from the average of the present alphas, so a click in the middle of a
        // fade continues from there.
        start += graphic->Alpha() / static_cast<float>(TransparencyObjects.size());
    }
    for (float time = 0.f; time < Duration;) {
        time += Clock::UnscaledDelta();
        SetAlpha(engine::Lerp(start, target, utils::MathUtils::SmoothStep(0.f, Duration, time)));
        co_await engine::NextFrame();
    }
}

}  // namespace ui
