/*
 * Moves projectiles frame by frame. A flight is a small function object that holds its own state,
 * advances one frame per call and returns true at its end. RunInLevel hands it to RunFrames with
 * the level's scope and stop token, which is what ends flights together with the level.
 */
#include "battle/core.h"
#include "battle/core_constants.h"
#include "characters/base/character_controller_base.h"
#include "engine/core/global_random.h"
#include "skills/framework/skill_helper.h"

namespace core {

namespace {

using engine::GlobalRandom;

/// Calls `step` once a frame until it reports the end.
template <class Step>
Task<> RunFrames(TaskScope, Step step, CancellationToken levelStop) {
    // The wait comes first, so a step runs at least once, but not before the next frame.
    do {
        co_await engine::NextFrame(levelStop);
    } while (!step());
}

template <class Step>
Task<> RunInLevel(Step step) {
    // The step is moved into the coroutine, which owns it from then on. The objects of the public
    // functions may therefore go out of scope as soon as these return.
    return RunFrames(Core::Instance().Scope(), std::move(step), Core::Cts());
}

struct ArcThrow {
    Ref<SceneObject> Bullet;
    Vector2 Start, End;
    float ApexY;
    float Duration;
    float Spin;
    float StartTime = Clock::Now();

    bool operator()() const {
        // A projectile that was switched off or destroyed ends the flight and is not touched
        // again.
        if (!Bullet || !Bullet->IsActiveSelf()) return true;
        // A throw onto its own starting point has no duration and is complete at once, which also
        // avoids dividing by zero.
        const float progress = Duration > 0.f ? (Clock::Now() - StartTime) / Duration : 1.f;
        const float lift = Core::Instance().Constants().SkillConstants.GrenadeThrowYCurve.Evaluate(progress);
        const Vector2 onLine = engine::Lerp(Start, End, progress);
        // The curve blends from the straight line towards the apex: a line height of 2, an apex of
        // 5 and a lift of 0.5 give 3.5. The throw meets its end point only if the curve is back at
        // 0 by then.
        Bullet->SetPosition2D({onLine.x, engine::Lerp(onLine.y, ApexY, lift)});
        Bullet->SetLocalAngle(Bullet->LocalAngle() + Spin * Clock::Delta());
        return progress >= 1.f;
    }
};

struct HomingFlight {
    static constexpr float ArrivalDistance = 0.5f;
    /// After this share of its time a missile turns ever tighter, so that it cannot circle its target to the end.
    static constexpr float SteadyShare = 0.3f;

    Ref<SceneObject> Bullet;
    Ref<CharacterControllerBase> Target;
    float MoveSpeed, RotateSpeed, MaxDuration;
    // This and the next initializer read Target, so it must be set when the flight is created and
    // be declared above them.
    int TargetId = Target->UniqueId();
    Vector2 Fallback = engine::ToVector2(Target->Position());
    float StartTime = Clock::Now();

    bool operator()() {
        const Vector2 toAim = AimPoint() - Bullet->Position2D();
        const float distance = engine::Length(toAim);
        // Headings count from +x while the projectile flies along its own +y, hence the 90
        // degrees: a target straight to the right has heading 0 and needs an angle of -90.
        Bullet->SetAngle(Heading(engine::AngleOf(toAim), distance) - 90.f);
        if (distance < ArrivalDistance) return true;
        Bullet->SetPosition(Bullet->Position() + Bullet->Up() * MoveSpeed * Clock::Delta());
        return Clock::Now() > StartTime + MaxDuration;
    }

    Vector2 AimPoint() {
        // A changed id means the object now serves as another character. The target is dropped for
        // good, so the missile does not follow the newcomer.
        if (Target && (Target->UniqueId() != TargetId || !Target->Node().IsActiveSelf())) Target = nullptr;
        return Target ? engine::ToVector2(Target->Position()) : Fallback;
    }

    float Heading(float wanted, float distance) const {
        const float limited = engine::MoveTowardsAngle(Bullet->Angle() + 90.f, wanted, RotateSpeed * Clock::Delta());
        const float spent = engine::Clamp01((Clock::Now() - StartTime) / MaxDuration);
        // At 1 the turn obeys RotateSpeed, at 0 the missile points straight at its aim. The larger
        // term wins: with 0.65 of the time spent and a distance of 1, the terms are 0.35 and 0.5,
        // so half of the limit remains. At a distance of 4 the first term is already 1, so a far
        // missile still turns at its normal rate.
        const float inertia = std::max(engine::Clamp01(distance * (1.f - spent)),
                                       1.f - std::max(spent - SteadyShare, 0.f) / (1.f - SteadyShare));
        return engine::LerpAngle(wanted, limited, inertia);
    }
};

}  // namespace

Task<> SkillHelper::ThrowByArc(Ref<SceneObject> bullet, Vector3 startPoint, Vector3 endPoint, float rotationSpeed,
                               float moveSpeed, float arcHeight) {
    const Vector2 start = engine::ToVector2(startPoint), end = engine::ToVector2(endPoint);
    const float spin = GlobalRandom::Value() <= 0.5f ? rotationSpeed : -rotationSpeed;
    bullet->SetLocalAngle(bullet->LocalAngle() + GlobalRandom::Range(0.f, 360.f));
    // The apex lies above the higher end: heights 1 and 3 with an arc of 2 give 5. A path of 10 at
    // speed 5 takes 2 seconds.
    return RunInLevel(ArcThrow{bullet, start, end, arcHeight + std::max(start.y, end.y),
                               engine::Length(end - start) / moveSpeed, spin});
}

Task<> SkillHelper::PlayHomingBullet(Ref<SceneObject> bullet, Ref<CharacterControllerBase> target, float moveSpeed,
                                     float rotateSpeed, float maxDuration) {
    return RunInLevel(HomingFlight{bullet, target, moveSpeed, rotateSpeed, maxDuration});
}

Task<> SkillHelper::UpdateAsync(Callback<> updateAction, engine::Function<bool()> isComplete) {
    return RunInLevel([updateAction, isComplete] {
        updateAction();
        // Without a condition the action runs just once.
        return !isComplete || isComplete();
    });
}

}  // namespace core
