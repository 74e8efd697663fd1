/*
 * Limits, prices and performs the hero's revives. Two counters, one for each way to pay, feed both
 * the shared limit and the price, and OnRecovered alone raises them. It neither charges nor checks
 * the limit, so callers must do both.
 */
#include "battle/managers/recover_manager.h"

#include "battle/core.h"
#include "battle/core_constants.h"
#include "battle/utils/level_helper.h"
#include "characters/hero/player_controller.h"
#include "frame/game_session.h"
#include "progress/player_progress.h"
#include "skills/framework/skill_helper.h"

namespace core {

bool RecoverManager::CanRecover() const {
    return RecoverNumber() < Core::Instance().Constants().MaxRecoverAttempt;
}

// The growth counts crystal revives only: with a base count of 10 they cost 10, 20, then 30, and a
// token revive in between leaves that unchanged.
command_processor::Price RecoverManager::GetRecoverPrice() const {
    const CoreConstants& constants = Core::Instance().Constants();
    const bool hasToken = GameSession::PlayerProgress().ItemsState().GetItemCount(configs::ItemId::ReviveToken) > 0;
    if (hasToken && _attemptPerformedForToken == 0) return constants.RecoverForTokenPrice;
    const command_processor::Price& base = constants.RecoverBasePrice;
    return {base.ItemId(), base.Count() * (_attemptPerformedForCrystals + 1)};
}

void RecoverManager::OnRecovered(RecoverType recoverType) {
    const Core& level = Core::Instance();
    level.DefaultPlayer()->Recover();
    SkillHelper::GetAllEnemiesInRange(_characters, level.Player()->Position(),
                                      level.Constants().InstantKillRangeOnRecover);
    for (const Ref<CharacterControllerBase>& character : _characters) {
        // An enemy in range whose InstantKillOnRecover is false survives the revive.
        if (character && character->InstantKillOnRecover()) character->InstantKill();
    }
    LevelHelper::InstantKillEnemyBullets();
    ++(recoverType == RecoverType::ForToken ? _attemptPerformedForToken : _attemptPerformedForCrystals);
}

}  // namespace core
