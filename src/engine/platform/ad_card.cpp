/*
 * Runs a countdown frame by frame, showing the seconds left and the share elapsed, until time runs
 * out or a click sets the skip flag, then destroys the card's node and returns how it ended.
 */
#include "engine/platform/ad_card.h"

#include "engine/canvas/label.h"
#include "engine/canvas/pressable.h"
#include "engine/canvas/slider.h"
#include "engine/core/clock.h"
#include "engine/core/register.h"
#include "engine/platform/ads.h"
#include "engine/scene/scene_object.h"
#include "engine/tasks/waits.h"

namespace engine {

ENGINE_REGISTER(AdCard)

Task<AdEnding> AdCard::Play() {
    _skip->Clicked.Add({this, [this] { _skipped = true; }});
    for (float left = _seconds; left > 0 && !_skipped; left -= Clock::UnscaledDelta()) {
        _countdown->SetText(fmt::format("{}", std::ceil(left)));
        _progress->SetValue(1 - left / _seconds);
        co_await NextFrame();
    }
    Node().Destroy();
    // A skip in the last frame still counts as one.
    co_return _skipped ? AdEnding::Skipped : AdEnding::Completed;
}

}  // namespace engine
