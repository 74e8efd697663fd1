/*
 * SetValue clamps the value, moves the anchors of fill and handle through Show and then reports a
 * real change; drags and range changes end there too.
 */
#include "engine/canvas/slider.h"

#include "engine/canvas/pointer_router.h"
#include "engine/canvas/tree_search.h"
#include "engine/canvas/ui_group.h"
#include "engine/canvas/ui_rect.h"
#include "engine/core/register.h"

namespace engine {
namespace {

void Span(UiRect& rect, int axis, float from, float to) {
    Vector2 min = rect.AnchorMin(), max = rect.AnchorMax();
    min[axis] = from;
    max[axis] = to;
    rect.SetAnchors(min, max);
}

}  // namespace

ENGINE_REGISTER(Slider)

void Slider::SetValue(float value) {
    // Not a number compares unequal even to itself and would count as a change each time, so it
    // becomes the minimum.
    const float before = std::exchange(_value, std::isnan(value) ? _min : Clamp(value, _min, _max));
    Show();
    if (_value != before) Changed.Emit(_value);
}

void Slider::SetRange(float min, float max) {
    _min = min;
    _max = max;
    SetValue(_value);
}

void Slider::Show() {
    const int axis = _vertical ? 1 : 0;
    if (_fill) Span(*_fill, axis, 0, NormalizedValue());
    if (_handle) Span(*_handle, axis, NormalizedValue(), NormalizedValue());
}

void Slider::OnDrag(const PointerEvent& event) {
    const Ref<engine::UiRect> part = _handle ? _handle : _fill;
    if (!part || !_interactable || !UiGroup::AllowsInteraction(Node())) return;
    // The track is looked for above the part, since the part itself moves with the value.
    const auto* const track = FindEnabledUpward<engine::UiRect>(part->Node().Parent());
    const auto point = track ? ScreenToLocal(track->Node(), event.Position) : std::nullopt;
    if (!point) return;
    const int axis = _vertical ? 1 : 0;
    const Rect area = track->LocalRect();
    // On a track from -50 to 50, a finger at 30 gives 0.8, which is 8 in a range of 0 to 10.
    SetValue(Lerp(_min, _max, InverseLerp(area.Min()[axis], area.Max()[axis], (*point)[axis])));
}

}  // namespace engine
