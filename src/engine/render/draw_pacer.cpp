/*
 * Thins out pictures once 5 seconds have passed without a stir: if 0.03 seconds of processor time
 * were used since the last picture, the next waits until 0.2 seconds have gone by, and none is
 * held back beyond 0.5.
 */
#include "engine/render/draw_pacer.h"

#include <utility>

namespace engine {

bool DrawPacer::TakeTurn(Moment now) {
    if (std::exchange(_stirred, false)) _lastStir = now.Time;
    const double gap = now.Time - _lastPicture.Time;
    const bool isResting = now.Time - _lastStir > SecondsUntilRest;
    const bool isPaidFor = now.CpuUsed - _lastPicture.CpuUsed <= gap * RestingCoreShare;
    if (isResting && !isPaidFor && gap < LongestGapSeconds) return false;
    _lastPicture = now;
    return true;
}

}  // namespace engine
