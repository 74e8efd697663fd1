/*
 * Runs the mech's timed stint: Show brings it in, OnLanded deals the landing blast,
 * InitializeInternal starts the countdown and adds the skills, MyFixedUpdate asks for the switch
 * back when time is up, and Hide deals the parting blast. `_timerStarted` is the one clock: hits
 * move it back, and the bar, the time left and the end are read from it. The visual plays both
 * sequences and reports back through callbacks.
 */
#include "characters/titan/titan_controller.h"

#include "battle/core.h"
#include "battle/level/level_structure.h"
#include "battle/ui/core_ui.h"
#include "characters/enemies/enemy_controller_base.h"
#include "characters/titan/titan_visual.h"
#include "engine/canvas/image.h"
#include "engine/core/register.h"
#include "skills/economy/skill_manager.h"
#include "skills/framework/blow.h"
#include "skills/framework/skills.h"

namespace core {

ENGINE_REGISTER(TitanController)

namespace {

/// How long after the Titan has gone the level-ups that it earned are offered.
constexpr float SkillChoiceDelay = 1.25f;

}  // namespace

void TitanController::OnEnabled() {
    PlayerController::OnEnabled();
    Core::Instance().SkillManager().IncrementPendingMagnets();
    _timerBarObject->SetActive(false);
    if (_timerBar) _timerBar->SetFillAmount(1.f);
}

void TitanController::OnDisabled() {
    if (Core::IsInBattleState() && !Core::Cts().IsCancelled()) {
        // Balances the increment in OnEnabled, 1.25 seconds late. Outside a battle or after
        // cancelling, nothing is scheduled.
        RunAfter(SkillChoiceDelay, {&Core::Instance().SkillManager(), &SkillManager::DecrementPendingMagnets});
    }
    PlayerController::OnDisabled();
}

Task<> TitanController::Show(Ref<PlayerController> previous) {
    // The landing blast comes before `Initialize`.
    const LevelStructure& level = Core::Instance().LevelStructure();
    _damageMultiplier = level.TitanDamageFactor();
    _bossDamageMultiplier = level.TitanBossDamageFactor();
    SetDeactivated(true);
    co_await engine::NextFrame(Core::Cts());

    const engine::TaskSource<> arrived;
    _titanVisual->Reset();
    _titanVisual->Show(Node(), previous, {this, &TitanController::OnLanded},
                       engine::Unowned([arrived] { arrived.Complete(); }));
    co_await engine::WaitUntil([&] { return arrived.IsDone(); }, Core::Cts());
    _timerBarObject->SetActive(true);
}

// Called at touchdown, while Show still waits for the rest of the sequence, so the mech is active
// again before Show returns.
void TitanController::OnLanded() {
    SetDeactivated(false);
    DoAreaDamageCalculated(_startAreaDamage);
    Core::Instance().CoreUI()->ShowCoreAlert(/*description=*/"", "titan");
}

Task<> TitanController::Hide(Ref<PlayerController> next) {
    SetDeactivated(true);
    _timerBarObject->SetActive(false);
    DoAreaDamageCalculated(_timeoutAreaDamage);

    const engine::TaskSource<> ejected;
    _titanVisual->Hide(Node(), next, engine::Unowned([ejected] { ejected.Complete(); }));
    co_await engine::WaitUntil([&] { return ejected.IsDone(); }, Core::Cts());
}

Task<> TitanController::InitializeInternal(EnemySpawnData spawnData) {
    // The base is named outright because this class's own SetHealth stores nothing. `_timer` must
    // be set before ResetTimer, which ignores a countdown that is not running.
    CharacterControllerBase::SetHealth(HealthMax());
    _timer = true;
    ResetTimer();

    std::vector<Task<>> tasks{PlayerController::InitializeInternal(std::move(spawnData))};
    for (const auto& [id, level] : _skills) {
        tasks.push_back(
            Core::Instance().SkillManager().TryAddOrUpgradeSkill(Skills(), id, level, /*ignoreRequirements=*/true));
    }
    return engine::WhenAll(std::move(tasks));
}

void TitanController::OnReturnToCache() {
    _timer = false;
    PlayerController::OnReturnToCache();
}

void TitanController::MyFixedUpdate() {
    PlayerController::MyFixedUpdate();
    if (!_timer) return;
    UpdateTimerBar();
    if (TimeLeft() > 0.f) return;
    // Cleared first, so that the next fixed step does not ask for the switch again.
    _timer = false;
    Core::Instance().SwitchPlayerMode(PlayerMode::Default).Forget();
}

void TitanController::SetHealth(float value) {
    // Health itself is left alone, so a hit costs time and nothing else. At 0.1 seconds a point, a
    // drop from 100 to 80 moves the start back by 2 seconds.
    if (_timer) _timerStarted -= _damageToTime * std::max(0.f, Health() - value);
}

float TitanController::CalculateTimeDamage(float time, bool relativeTime) const {
    // The inverse of what a hit costs; a rate of zero has no inverse and gives 0. A share of 0.2
    // in a run of 15 seconds is 3 seconds, or 30 damage at 0.1.
    if (_damageToTime <= 0.f) return 0.f;
    return (relativeTime ? engine::Clamp01(time) * _duration : time) / _damageToTime;
}

void TitanController::ResetTimer() {
    if (!_timer) return;
    _timerStarted = Clock::Now();
    UpdateTimerBar();
}

void TitanController::UpdateTimerBar() {
    if (_timerBar) _timerBar->SetFillAmount(_duration > 0.f ? engine::Clamp01(TimeLeft() / _duration) : 1.f);
    if (TimeLeft() < _titanVisual->FinalAnimationDuration()) _titanVisual->PlayFinalAnimation();
}

float TitanController::DamageMultiplierAgainst(const CharacterControllerBase& target) const {
    const auto* enemy = dynamic_cast<const EnemyControllerBase*>(&target);
    return enemy && enemy->Type == EnemyType::Boss ? _bossDamageMultiplier : _damageMultiplier;
}

void TitanController::DoAreaDamageCalculated(const AreaDamageConfig& config) {
    const Vector3 center = _titanVisual->Node().Position();
    const Blow blow = BlowOf(config, /*isUniqueSkill=*/true);
    ScratchList victims;
    SkillHelper::GetAllEnemiesInRange(victims.Characters, center, config.AreaDamageRadius());
    for (const auto& victim : victims.Characters) {
        // The factor is taken for each victim, as a boss may stand among the others. It scales the
        // hit and the bleed, but not how long the bleed lasts.
        const float multiplier = DamageMultiplierAgainst(*victim);
        Strike(*victim, {blow.Damage * multiplier, blow.HasBleed, blow.BleedDamage * multiplier, blow.BleedDuration});
        if (config.PushForce() > 0.f) PushAway(*victim, center, config.PushForce());
    }
}

std::span<const Ref<SceneObject>> TitanController::MuzzlesOf(SkillId skillId) const {
    // The span views the member lists without copying them. Other skills get an empty one, so
    // their count is 0 and their shots start at the Titan's own node.
    if (skillId == SkillId::TitanHomingMissile) return _missilesOrigins;
    if (skillId == SkillId::TitanPistol) return _laserOrigins;
    return {};
}

int TitanController::GetShootPositionsCount(SkillId skillId) const {
    return static_cast<int>(MuzzlesOf(skillId).size());
}

Ref<SceneObject> TitanController::GetShootPosition(SkillId skillId, int index) const {
    const auto muzzles = MuzzlesOf(skillId);
    if (index >= 0 && index < std::ssize(muzzles) && muzzles[index]) return muzzles[index];
    return Node();
}

}  // namespace core
