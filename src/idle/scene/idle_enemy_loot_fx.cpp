/*
 * Flies one pooled piece of loot to the chest. Play resets the object, lifts it a little, waits,
 * and lets Fly carry it along a bent path with a spin and a final shrink. On landing it publishes
 * the collection event and then, depending on whether the period has ended, bounces off or gives
 * way to the finish effect. The lobby's token runs through all these steps.
 */
#include "idle/scene/idle_enemy_loot_fx.h"

#include "engine/animation/clip_player.h"
#include "engine/core/global_random.h"
#include "engine/core/register.h"
#include "engine/render/trail_renderer.h"
#include "engine/tween/node_tweens.h"
#include "frame/events/global_event_manager.h"
#include "idle/idle_helper.h"
#include "idle/scene/idle_scene_events.h"
#include "lobby/lobby_core.h"

namespace idle {

using engine::Axis;
using engine::Ease;
using engine::GlobalRandom;

ENGINE_REGISTER(IdleEnemyLootFx)

namespace {

Vector3 Scatter(float reach) {
    return {GlobalRandom::Range(-reach, reach), GlobalRandom::Range(-reach, reach), 0.f};
}

}  // namespace

Task<> IdleEnemyLootFx::Play(Vector3 position, Ref<SceneObject> target) {
    const CancellationToken token = lobby::LobbyCore::Cts();
    Node().SetParent(target->Parent());
    Node().SetPosition(position);
    Node().SetLocalScale(Vector3(1.f));
    _finishFx->Node().SetActive(false);
    const Vector3 landing = target->Position() + Scatter(0.3f);
    // Cleared after the jump to the new start, else the trail could stretch across from where the
    // object was last used.
    _trail->Clear();
    _view->SetActive(true);
    _view->SetLocalAngle(0.f);
    _view->SetLocalScale(Vector3(1.f));

    const float top = position.y + GlobalRandom::Range(0.4f, 0.6f);
    co_await TweenPosition(Node(), Axis::Y, top, GlobalRandom::Range(0.25f, 0.35f))
        .Eased(Ease::InOutCubic)
        .KilledBy(token);
    co_await engine::Delay(GlobalRandom::Range(0.15f, 0.25f), token);
    co_await Fly(landing, token);
    // Without this, a cancelled flight could go on to publish the event and read the idle state.
    token.ThrowIfCancelled();

    events::GlobalEventManager::Publish(events::IdleLootCollectedEvent{});
    if (IdleHelper::State().IsPeriodEnded()) {
        co_await BounceOff(token);
    } else {
        _view->SetActive(false);
        _finishFx->Node().SetActive(true);
        _finishFx->Play();
    }
    co_await engine::Delay(0.7f, token);
    ReturnToCache();
}

Task<> IdleEnemyLootFx::Fly(Vector3 landing, CancellationToken token) {
    constexpr float ShrinkSeconds = 0.1f;
    const float seconds = GlobalRandom::Range(0.7f, 0.9f);
    const Vector3 turn{GlobalRandom::Range(0.f, 180.f), GlobalRandom::Range(0.f, 180.f),
                       GlobalRandom::Range(0.f, 180.f)};
    TweenRotation(_view, turn, seconds).Eased(Ease::InCubic).KilledBy(token);
    // Timed to end with the flight: in a flight of 0.8 seconds it starts at 0.7.
    const engine::Tween shrink =
        TweenScale(_view, Vector3(0.f), ShrinkSeconds).Delayed(seconds - ShrinkSeconds).KilledBy(token);

    // From (0, 0) to (4, 2) the middle is (2, 1), so the path bends at a point within 1 of it on
    // both axes.
    const Vector3 bend = (Node().Position() + landing) / 2.f + Scatter(1.f);
    co_await TweenPath(Node(), {bend, landing}, seconds).Eased(Ease::InCubic).KilledBy(token);
    // Were it a frame late, it would hide a piece that is about to bounce.
    shrink.Complete();
}

Task<> IdleEnemyLootFx::BounceOff(CancellationToken token) {
    const float seconds = GlobalRandom::Range(0.7f, 1.f);
    const Vector3 from = Node().Position();
    // Fly has shrunk the view to nothing.
    _view->SetLocalScale(Vector3(1.f));

    // The shares add up to the whole: of 1 second, 0.35 goes up and 0.65 down, and the view
    // shrinks over the last 0.2.
    const auto rise = TweenPosition(Node(), Axis::Y, from.y + GlobalRandom::Range(1.2f, 2.f), 0.35f * seconds);
    const auto fall = TweenPosition(Node(), Axis::Y, from.y - GlobalRandom::Range(2.f, 4.f), 0.65f * seconds);
    engine::Tween::Sequence({rise.Eased(Ease::OutCubic), fall.Eased(Ease::InCubic)}).KilledBy(token);
    TweenScale(_view, Vector3(0.f), 0.2f * seconds).Delayed(0.8f * seconds).KilledBy(token);
    TweenRotation(_view, {GlobalRandom::Range(0.f, 360.f), 0.f, GlobalRandom::Range(0.f, 180.f)}, seconds)
        .KilledBy(token);

    const float distance = GlobalRandom::Range(1.f, 2.5f);
    const float aside = GlobalRandom::Value() <= 0.5f ? distance : -distance;
    // Lasts as long as the other tweens together, so awaiting this one covers them.
    co_await TweenPosition(Node(), Axis::X, from.x + aside, seconds).Eased(Ease::Linear).KilledBy(token);
}

}  // namespace idle
