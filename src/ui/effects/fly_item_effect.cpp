/*
 * Sends a handful of icons along bent paths from one point to another and reports the first and
 * the last landing. StartFlyItemEffect makes a temporary root on the common canvas, which carries
 * the effect and holds the icons, and Launch gives each icon its tweens. OnArrival hides an icon
 * that has landed and calls Finish for the last index, which removes the root. Fly wraps the same
 * run in a task, and GetTargetPositionAndTemplateByReward finds where a reward should go.
 */
#include "ui/effects/fly_item_effect.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/ui_group.h"
#include "engine/canvas/ui_rect.h"
#include "engine/core/global_random.h"
#include "engine/tween/node_tweens.h"
#include "frame/configs/constants.h"
#include "frame/game_session.h"
#include "progress/rewards.h"
#include "ui/lobby_counters.h"
#include "ui/ui_manager.h"

namespace ui {

namespace {

const configs::FlyItemEffectConfig& Settings() {
    return configs::Constants::Instance().FlyItemEffectConfig;
}

// A null reward fails both casts and so has no item.
std::optional<configs::ItemId> ItemOf(const command_processor::RewardBase* reward) {
    if (const auto* item = dynamic_cast<const command_processor::RewardItem*>(reward)) return item->ItemId();
    if (const auto* item = dynamic_cast<const command_processor::RewardInfiniteItem*>(reward)) return item->ItemId();
    return std::nullopt;
}

}  // namespace

void FlyItemEffect::StartFlyItemEffect(Vector3 startPos, Vector3 endPos, const Ref<SceneObject>& templateRes,
                                       Callback<> onFirstComplete, Callback<> onLastComplete) {
    const Ref<SceneObject> root = SceneObject::Create("poolRoot", GameSession::UiManager().CommonCanvas->Node());
    root->Add<engine::UiRect>();
    const Ref<FlyItemEffect> effect = root->Add<FlyItemEffect>();
    effect->_onFirstComplete = std::move(onFirstComplete);
    effect->_onLastComplete = std::move(onLastComplete);
    // With nothing to fly, both callbacks still run, at once, so a caller waiting for them is not
    // left hanging.
    if (!templateRes || Settings().CountInstances() < 1) return effect->Finish();

    for (int index = 0; index < Settings().CountInstances(); ++index) {
        effect->Launch(Instantiate(templateRes, {.Parent = root, .Position = startPos, .Active = false}), index,
                       startPos, endPos);
    }
}

Task<> FlyItemEffect::Fly(Vector3 startPos, const Target& target, Callback<> onFirstComplete) {
    const engine::TaskSource<> landed;
    StartFlyItemEffect(startPos, target.Position, target.Template, std::move(onFirstComplete),
                       engine::Unowned([landed] { landed.Complete(); }));
    return landed.GetTask();
}

void FlyItemEffect::Launch(const Ref<SceneObject>& icon, int index, Vector3 start, Vector3 end) {
    using engine::GlobalRandom;
    const configs::FlyItemEffectConfig& settings = Settings();
    const Vector3 direction = engine::Normalized(end - start);
    // The path bends to one side through a point beside its middle, and the random part is added
    // to the bend. From (0, 0) to (100, 0), with a base of 0.2 and a random 10, the bend is 30 and
    // the middle point (50, 30).
    const float bend = engine::Length(end - start) * settings.PathOffsetBase() +
                       GlobalRandom::Range(settings.MinPathOffsetRandFactor(), settings.MaxPathOffsetRandFactor());
    const Vector3 middle = (start + end) / 2.f + Vector3(-direction.y, direction.x, 0) * bend;
    // The delay grows with the index, and the icon with index 0 has none. A base of 0.1 and a
    // factor of 1.2 give index 3 a delay of 0.36.
    const float delay = settings.DelayBase() * static_cast<float>(index) *
                        GlobalRandom::Range(settings.MinDelayRandFactor(), settings.MaxDelayRandFactor());
    const float duration = settings.DurationBase() *
                           GlobalRandom::Range(settings.MinDurationRandFactor(), settings.MaxDurationRandFactor());

    engine::TweenPath(icon, {start, middle, end}, duration)
        .Eased(settings.EaseMove())
        .Delayed(delay)
        .OnStart({icon, [icon] { icon->SetActive(true); }})
        .OnComplete({this, [this, icon, index] { OnArrival(*icon, index); }});
    // Scale, angle and alpha run in a second tween because they follow another easing than the
    // movement. It shares the duration and delay, so both cover the same time. The template needs
    // a UiGroup, as its alpha is set without a check.
    engine::TweenProgress(icon, duration,
                          [icon, group = icon->Get<engine::UiGroup>()](float progress) {
                              icon->SetLocalScale(Vector3(Settings().ScaleValueCurve().Evaluate(progress)));
                              icon->SetLocalAngle(Settings().RotationCurveValue().Evaluate(progress));
                              group->SetAlpha(Settings().Alpha().Evaluate(progress));
                          })
        .Eased(settings.ScaleSpeedCurve())
        .Delayed(delay);
}

void FlyItemEffect::OnArrival(SceneObject& icon, int index) {
    icon.SetActive(false);
    // Taking the callback out leaves an empty one behind, so Finish cannot run it a second time.
    if (index == 0) engine::RunLogged(std::exchange(_onFirstComplete, nullptr));
    // The index decides, not the number of icons landed: of five, the one with index 4 ends the
    // effect even when others are still in the air.
    if (index + 1 == Settings().CountInstances()) Finish();
}

// Flight times are random, so the last icon may overtake the first.
void FlyItemEffect::Finish() {
    // The callbacks are read from this component after Destroy(), so that call must not free it at
    // once. The first callback still runs before the last if its icon has not landed yet.
    Node().Destroy();
    engine::RunLogged(std::exchange(_onFirstComplete, nullptr));
    engine::RunLogged(std::exchange(_onLastComplete, nullptr));
}

// Without a lobby, or for a reward that matches none of the cases, the target is empty. It then
// has no template, and StartFlyItemEffect finishes without flying anything.
FlyItemEffect::Target FlyItemEffect::GetTargetPositionAndTemplateByReward(
    const command_processor::RewardBase* rewardBase) {
    const Ref<ILobbyCounters> lobby = ILobbyCounters::Find();
    if (!lobby) return {};
    const configs::Constants& constants = configs::Constants::Instance();
    // An empty optional equals none of the ids below, so energy, which is recognised by its type,
    // falls through to the cast.
    const std::optional<configs::ItemId> item = ItemOf(rewardBase);
    if (item == configs::ItemId::coin) return {lobby->GetCoinIconPos(), constants.CoinItemTemplateRes};
    if (item == configs::ItemId::crystal) return {lobby->GetGemIconPos(), constants.GemItemTemplateRes};
    if (item == configs::ItemId::IdleResource)
        return {lobby->GetIdleResourcePos(), constants.IdleResourceItemTemplateRes};
    if (dynamic_cast<const command_processor::RewardEnergy*>(rewardBase)) {
        return {lobby->GetEnergyPos(), constants.EnergyItemTemplateRes};
    }
    return {};
}

}  // namespace ui
