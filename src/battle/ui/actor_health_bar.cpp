/*
 * Shows an actor's health as a slider and a percentage, refreshed on each late update. Until the
 * actor is found, each refresh looks for it again.
 */
#include "battle/ui/actor_health_bar.h"

#include "battle/core.h"
#include "characters/base/character_controller_base.h"
#include "engine/canvas/label.h"
#include "engine/canvas/slider.h"
#include "engine/core/register.h"
#include "scenarios/level_director.h"

namespace core {

ENGINE_REGISTER(ActorHealthBar)

void ActorHealthBar::SetActorId(const std::string& actorId) {
    // Compares the former id with the new one, so that repeating an id does not restart the
    // search.
    if (std::exchange(_actorId, actorId) != actorId) OnEnabled();
}

void ActorHealthBar::OnEnabled() {
    _waitForDirector = true;
    Refresh();
}

void ActorHealthBar::Refresh() {
    FindActor();
    const bool isKnown = _actorCharacter && _actorCharacter->HealthMax() > 0.f;
    // An unknown actor, or one with no maximum, shows as full, which also avoids dividing by zero.
    // Health 45 of 60 gives 0.75 and "75%".
    const float share = isKnown ? engine::Clamp01(_actorCharacter->Health() / _actorCharacter->HealthMax()) : 1.f;
    _slider->SetValue(share);
    _label->SetText(fmt::format("{0}%", engine::RoundToInt(share * 100.f)));
}

void ActorHealthBar::FindActor() {
    if (!_waitForDirector || !Core::IsInBattleState() || Core::Instance().GameStatus() != Core::Status::GameOn) return;
    if (const auto actor = Core::Instance().LevelDirector().GetActor(_actorId)) {
        _actorCharacter = actor.As<CharacterControllerBase>();
        _waitForDirector = false;
    }
}

}  // namespace core
