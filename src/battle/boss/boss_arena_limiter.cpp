/*
 * Offers the scene's arena edges to the boss manager, trying again in each late update until a
 * battle exists.
 */
#include "battle/boss/boss_arena_limiter.h"

#include "battle/boss/boss_mode_manager.h"
#include "battle/core.h"
#include "engine/core/register.h"

namespace core {

ENGINE_REGISTER(BossArenaLimiter)

void BossArenaLimiter::TryRegister() {
    if (_registered || !Core::IsInBattleState()) return;
    _registered = true;
    Core::Instance().BossModeManager().Limiter = this;
}

void BossArenaLimiter::OnDisabled() {
    if (!std::exchange(_registered, false) || !Core::IsInBattleState()) return;
    Ref<BossArenaLimiter>& current = Core::Instance().BossModeManager().Limiter;
    // A limiter enabled later may hold the slot by now, and it must stay.
    if (current == this) current = nullptr;
}

}  // namespace core
