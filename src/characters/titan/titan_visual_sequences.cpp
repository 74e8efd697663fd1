// The Titan's arrival and departure.

#include "battle/camera/camera_follow.h"
#include "battle/core.h"
#include "characters/base/character_controller_base.h"
#include "characters/base/fx/override_skeleton_bone_transform.h"
#include "characters/titan/titan_visual.h"
#include "engine/animation/skeleton.h"
#include "engine/core/global_random.h"
#include "engine/physics/physics.h"
#include "ui/sound/sound_manager.h"

namespace core {

namespace {

using engine::ConditionWait;
using sound::SoundId;
using sound::SoundManager;

constexpr float DropSway = 4.f;      // the furthest to the side that the drop begins
constexpr float DropHeadroom = 5.f;  // on top of a whole view's height
// Without it the circle would touch the wall it is set beside, and the check for free room could
// report that wall.
constexpr float WallClearance = 0.01f;
constexpr float BlastFxSeconds = 5.f;
constexpr float SettleSeconds = 0.5f;
constexpr float SquashSeconds = 0.2f;
constexpr float EjectSeconds = 0.5f;
constexpr float JumpHeight = 2.f;

/// Tells the share of a stretch of real time that has passed: 0 at once, then every frame, and at last exactly 1. As
/// it is a wait and no task, it ends with its waiter, whose locals the callback may use.
ConditionWait Timer(float duration, std::function<void(float)> callback) {
    callback(0.f);
    return engine::WaitUntil(
        [duration, callback = std::move(callback), elapsed = 0.f]() mutable {
            elapsed += Clock::UnscaledDelta();
            // A stretch of no length never reaches the division, and a last frame that overshoots
            // still tells exactly 1.
            callback(elapsed < duration ? elapsed / duration : 1.f);
            return elapsed >= duration;
        },
        Core::Cts());
}

/// A crouch, and a flight that begins two thirds into it. The callback is told the progress of both.
ConditionWait JumpTimer(float flightSeconds, std::function<void(float squash, float flight)> callback) {
    // The crouch lasts 0.2 seconds and the flight begins at 0.133. A flight of 0.5 makes 0.633 in
    // all, so halfway, at 0.317, the squash is done and the flight stands at 0.37. The total is
    // never shorter than the crouch, which thus finishes even without a flight.
    constexpr float TakeOff = SquashSeconds * 2.f / 3.f;
    const float total = std::max(SquashSeconds, TakeOff + flightSeconds);
    return Timer(total, [=](float share) {
        const float time = total * share;
        // A flight that takes no time is over as soon as the jumper has left the ground.
        const float flight = flightSeconds > 0.f ? engine::InverseLerp(TakeOff, TakeOff + flightSeconds, time)
                                                 : static_cast<float>(time > TakeOff);
        callback(engine::Clamp01(time / SquashSeconds), flight);
    });
}

/// Squashes the jumper and then stretches it.
void AnimateScale(SceneObject& jumper, float time, float sign) {
    // A third of the way in, the jumper is widest, 1.1 by 0.9; at two thirds, just as JumpTimer
    // takes off, it is back in shape; at the end it is tallest, 0.9 by 1.1. Only the width carries
    // the sign, which mirrors it.
    const float squash = std::sin(1.5f * engine::Pi * time) * 0.1f;
    jumper.SetLocalScale({(1.f + squash) * sign, 1.f - squash, 1.f});
}

ConditionWait Relax(Ref<SceneObject> jumper) {
    // Plays the same curve backwards from its stretched end, so the jumper finishes at exactly its
    // plain size.
    return Timer(SquashSeconds, [jumper](float share) { AnimateScale(*jumper, 1.f - share, 1.f); });
}

// The start is taken once in world space, so the jumper may change parents in flight, while the
// end is given anew at each call and may move.
struct Leap {
    explicit Leap(const SceneObject& jumper) : Start(jumper.Position()), StartRotation(jumper.Rotation()) {}

    void Place(SceneObject& jumper, Vector3 end, Quaternion endRotation, float share) const {
        // Peaks at 2 units halfway. The clamp drops the tiny negative that the rounded sine can
        // give at the end.
        const float lift = JumpHeight * engine::Clamp01(std::sin(engine::Pi * share));
        jumper.SetPosition(engine::Lerp(Start, end, share) + Vector3(0.f, lift, 0.f));
        jumper.SetRotation(glm::slerp(StartRotation, endRotation, share));
    }

    Vector3 Start;
    Quaternion StartRotation;
};

}  // namespace

Vector3 TitanVisual::GetSpawnPosition(const CharacterControllerBase& player) const {
    using engine::Physics;
    const Vector3 origin = player.Position();
    const Vector2 ahead{std::abs(_spawnOffset.x) * (player.FacesLeft() ? -1.f : 1.f), _spawnOffset.y};
    const auto obstacles = engine::LayerMask::Named({"LevelObjects", "Fence", "Allies"});

    std::vector<engine::CastHit> walls;
    // A spot is taken if a cast of the mech's radius reaches it unhindered, ahead first and then
    // behind. If both ways are blocked, the mech is tried right beside each wall that was hit,
    // 2.01 units off for a radius of 2. With no room there either, it lands on the player.
    for (const Vector2& offset : {ahead, Vector2(-ahead.x, ahead.y)}) {
        const auto wall = Physics::CastFirst(engine::ToVector2(origin), _spawnRadius, engine::Normalized(offset),
                                             engine::Length(offset), obstacles);
        if (!wall) return origin + engine::ToVector3(offset);
        walls.push_back(*wall);
    }
    for (const engine::CastHit& wall : walls) {
        const Vector2 beside = wall.Point + wall.Normal * (_spawnRadius + WallClearance);
        if (!Physics::AnyInCircle(beside, _spawnRadius, obstacles)) return engine::ToVector3(beside);
    }
    return origin;
}

void TitanVisual::SetHandsAiming(bool aiming) {
    _ikWeight = aiming ? 1.f : 0.f;
    _rightHandController->SetEnabled(aiming);
    _leftHandController->SetEnabled(aiming);
}

void TitanVisual::Show(Ref<SceneObject> root, Ref<CharacterControllerBase> player, Callback<> landingCallback,
                       Callback<> callback) {
    RestartDynamics();
    SetHandsAiming(false);
    _final = false;
    StopRoutines();
    StartRoutine(Fall(root, player, std::move(landingCallback), std::move(callback)));
}

Task<> TitanVisual::Fall(Ref<SceneObject> root, Ref<CharacterControllerBase> player, Callback<> landingCallback,
                         Callback<> callback) {
    const Vector3 spawn = GetSpawnPosition(*player);
    Face(player->Position().x - spawn.x);
    root->SetPosition(spawn);
    // Otherwise the move to the landing spot would count as a step of the walk. The target is set
    // after that move because DefaultTarget gives a place in the world.
    _lastPosition = Node().Position2D();
    _target = DefaultTarget();

    const float length = _skeleton->ClipLength(_fallAnimation);
    // For a fall of 1 second and a clip of 2 seconds with shares 0.3, 0.5 and 0.8, the hero waits
    // 1.4 seconds and flies for 0.6. The jump runs beside the drop and is not awaited, so these
    // shares decide whether the hero is seated when `callback` is called.
    const float jumpDelay = _fallingDuration + length * std::max(0.f, _playerJumpStart - _fallLandingOffset);
    StartRoutine(JumpIn(root, player, jumpDelay, length * std::max(0.f, _playerJumpEnd - _playerJumpStart)));

    const CameraFollow& camera = *Core::Instance().Camera();
    const Vector3 sky{spawn.x + engine::GlobalRandom::Range(-DropSway, DropSway),
                      camera.Position().y + camera.OrthoSize().y + DropHeadroom, spawn.z};
    _skeleton->SetUnscaledTime(true);
    // The root already stands on the ground, so the sky is given in the rig's space and only the
    // skeleton comes down from it.
    co_await Task<>(StartRoutine(Drop(Node().InverseTransformPoint(sky))));

    landingCallback();
    PlayVfx(_landingVfx, BlastFxSeconds);
    SoundManager::Instance().Play(SoundId::ArtilleryHit);
    co_await engine::DelayUnscaled(length * (1.f - _fallLandingOffset), Core::Cts());

    SetHandsAiming(true);
    callback();
    co_await engine::DelayUnscaled(SettleSeconds, Core::Cts());
    _skeleton->SetUnscaledTime(false);
    _walkVfx->SetActive(true);
}

Task<> TitanVisual::Drop(Vector3 from) {
    _skeleton->SetSteppedByHand(true);
    engine::Playhead& fall = _skeleton->Play(BaseTrack, _fallAnimation, true);
    _skeleton->Queue(BaseTrack, _idleAnimation, true);
    // Held still because the timer below writes the clip's time itself.
    fall.Speed = 0.f;

    // The shadow stays on the ground and grows.
    _shadowController->SetEnabled(true);
    _shadowController->ResetTransform();
    const Vector3 shadowScale = _shadowController->Node().LocalScale();

    // The first pose is held, so that the animation reaches its moment of landing together with the mech.
    const float landingTime = fall.Length() * _fallLandingOffset;
    // A landing moment 0.6 seconds into the clip and a fall of 1 second hold the first pose for
    // 0.4; after 0.7 the clip is at 0.3, and at touchdown at 0.6. A fall shorter than that moment
    // holds nothing and runs the clip faster.
    const float held = std::max(0.f, _fallingDuration - landingTime);
    co_await Timer(_fallingDuration, [&](float share) {
        _skeleton->Node().SetLocalPosition(from * (1.f - share));
        _shadowController->Node().SetLocalScale(shadowScale * share);
        fall.Time = landingTime * engine::InverseLerp(held, _fallingDuration, share * _fallingDuration);
        _skeleton->Advance(Clock::UnscaledDelta());
    });

    fall.Speed = 1.f;
    _skeleton->SetSteppedByHand(false);
    _shadowController->ResetTransform();
    _shadowController->SetEnabled(false);
}

Task<> TitanVisual::JumpIn(Ref<SceneObject> root, Ref<CharacterControllerBase> player, float delay, float duration) {
    // From here on the hero is turned by the sign of its own scale, so that it can face whichever way the mech does.
    const Ref<SceneObject> hero = player->Node();
    const float side = engine::Sign(Node().Position().x - hero->Position().x);
    hero->SetLocalScale({side, 1.f, 1.f});
    player->SetLookDirection(true);
    co_await engine::DelayUnscaled(delay, Core::Cts());

    const Ref<CameraFollow> camera = Core::Instance().Camera();
    camera->SetEnabled(false);
    // Gives the camera back even if the routine is stopped in mid-flight. At the normal end it
    // runs after Initialize, so the camera resumes with `root` to follow.
    const Guard resumeCamera([camera] {
        if (camera) camera->SetEnabled(true);
    });
    const Leap leap(*hero);
    co_await JumpTimer(duration, [&](float squash, float flight) {
        if (flight == 0.f) return AnimateScale(*hero, squash, side);
        if (hero->Parent() != _playerParent.Get()) hero->SetParent(_playerParent);
        // The mech's mirroring is multiplied out for the first half, so the hero keeps facing the
        // way it jumped; from the middle on it faces as the mech does.
        AnimateScale(*hero, squash, flight < 0.5f ? side * Facing() : 1.f);
        leap.Place(*hero, _playerParent->Position(), _playerParent->Rotation(), flight);
    });
    co_await Relax(hero);

    hero->SetLocalPosition(Vector3(0.f));
    hero->SetLocalAngle(0.f);
    camera->Initialize(root, /*instant=*/false);
}

void TitanVisual::Hide(Ref<SceneObject> root, Ref<CharacterControllerBase> player, Callback<> callback) {
    StopRoutines();
    StartRoutine(Eject(root, player, std::move(callback)));
}

Task<> TitanVisual::Eject(Ref<SceneObject> root, Ref<CharacterControllerBase> player, Callback<> callback) {
    const Ref<SceneObject> hero = player->Node();
    // Off its parent the hero loses the mech's mirroring, so this is turned into a look direction
    // while the world scale still shows it.
    if (hero->WorldScale().x < 0.f) player->SetLookDirection(player->FacesLeft());
    hero->SetParent({});

    _walkVfx->SetActive(false);
    _skeleton->Node().SetActive(false);
    PlayVfx(_finalVfx, BlastFxSeconds);
    SoundManager::Instance().PlayFXForced(SoundId::SuperHomingMissile);

    const Leap leap(*hero);
    const Vector3 ground = root->Position();
    // Crouch, flight and Relax take about 0.83 seconds of real time before the callback.
    co_await JumpTimer(EjectSeconds, [&](float squash, float flight) {
        AnimateScale(*hero, squash, 1.f);
        leap.Place(*hero, ground, engine::AroundZ(0.f), flight);
    });
    co_await Relax(hero);
    callback();
}

}  // namespace core
