/*
 * Moves an object towards a target by polling until the time is up, reading the target's position
 * afresh at each poll.
 */
#include "battle/utils/visual_effects.h"

#include "battle/core.h"

namespace core {

namespace {

Task<> Fly(TaskScope, Ref<SceneObject> obj, Ref<SceneObject> target, float duration,
           std::reference_wrapper<const Curve> curve) {
    const CancellationToken token = Core::Cts();
    const float startTime = Clock::Now();
    const Vector3 start = obj->Position();
    co_await engine::WaitUntil(
        [&] {
            // Tested at every poll, before either object is used, because both may be destroyed
            // during the flight.
            if (!obj || !target) return true;
            const float progress = duration > 0.f ? (Clock::Now() - startTime) / duration : 1.f;
            // Unclamped, so a curve value of 1.2 carries the object a fifth past the target.
            obj->SetPosition(engine::LerpUnclamped(start, target->Position(), curve.get().Evaluate(progress)));
            return progress >= 1.f;
        },
        token);
}

}  // namespace

Task<> VisualEffects::Move(Ref<SceneObject> obj, Ref<SceneObject> target, float duration, const Curve& curve) {
    return Fly(Core::Instance().Scope(), obj, target, duration, curve);
}

}  // namespace core
