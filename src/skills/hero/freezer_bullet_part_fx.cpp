/*
 * Gives a pooled piece of ice a random size, mirroring and tilt, then starts its animation after a
 * delay. Stopping it plays the ending and hands it back to the pool.
 */
#include "skills/hero/freezer_bullet_part_fx.h"

#include "engine/animation/state_graph.h"
#include "engine/core/global_random.h"
#include "engine/core/register.h"

namespace core {

using engine::GlobalRandom;

ENGINE_REGISTER(FreezerBulletPartFx)

void FreezerBulletPartFx::Play(float delay, float width, float scaleRandomMultMin, float scaleRandomMultMax,
                               float rotationRandomRange) {
    const float scale = GlobalRandom::Range(scaleRandomMultMin, scaleRandomMultMax) * width;
    // The minus sign mirrors the piece about half the time: a multiplier of 0.75 and width 2 give
    // an x scale of 1.5 or -1.5.
    Node().SetLocalScale({GlobalRandom::Value() <= 0.5f ? -scale : scale, scale, scale});
    Node().SetAngle(GlobalRandom::Range(-rotationRandomRange, rotationRandomRange));
    StartRoutine(StartAnimation(delay));
}

Task<> FreezerBulletPartFx::StartAnimation(float delay) {
    co_await engine::Delay(delay);
    _animator->SetTrigger("Start");
    _animator->SetFloat("Speed", GlobalRandom::Range(0.8f, 1.2f));
    _animator->SetFloat("Offset", GlobalRandom::Value());
}

void FreezerBulletPartFx::Stop() {
    constexpr float MeltSeconds = 0.4f;
    // Ends a start that is still waiting for its delay, which would otherwise trigger "Start"
    // after "End".
    StopRoutines();
    _animator->SetTrigger("End");
    ReturnToCache(MeltSeconds);
}

}  // namespace core
