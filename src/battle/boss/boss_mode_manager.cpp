/*
 * Runs a boss phase as a chain of coroutines: Spawn clears the field and puts up the fence, Fight
 * brings the bosses in and waits for their deaths, and Rest gives the timed pauses. Two tokens
 * steer it. The caller's ends the phase early and kills what is left, while the level's ends it
 * without further kills or music. The number a phase draws at its start tells it later whether a
 * newer one has taken over the shared state.
 */
#include "battle/boss/boss_mode_manager.h"

#include "battle/boss/fence_with_boss.h"
#include "battle/core.h"
#include "battle/core_constants.h"
#include "battle/utils/level_helper.h"
#include "characters/boss/boss_controller.h"
#include "frame/engine/asset_helper.h"
#include "frame/events/global_event_manager.h"
#include "services/analytics/analytics_helper.h"
#include "ui/sound/sound_manager.h"

namespace core {

using analytics::AnalyticsHelper;
using sound::SoundId;
using sound::SoundManager;

namespace {
/// The breather after the last boss, in which to pick up what it dropped.
constexpr float SecondsAfterFight = 5.f;
}  // namespace

float BossModeManager::Boss::Health() const {
    // Enemies are pooled, so the object may already live another life under a new id, whose health
    // must not count here. Damage beyond zero reads as 0.
    return Enemy && Enemy->UniqueId() == Life ? std::max(Enemy->Health(), 0.f) : 0.f;
}

void BossModeManager::SetIsActive(bool value) {
    _isActive = value;
    events::GlobalEventManager::Publish(events::BossActiveEvent{value});
}

int BossModeManager::GetBossHealthPart() const {
    float health = 0.f, healthMax = 0.f;
    // A dead boss adds no health but still adds its maximum. With two bosses of 1000, one dead and
    // one at 500, the result is 100 * 500 / 2000 = 25.
    for (const Boss& boss : _enemies) {
        health += boss.Health();
        if (boss.Enemy) healthMax += boss.Enemy->HealthMax();
    }
    return healthMax > 0.f ? engine::TruncateToInt(100. * health / healthMax) : 0;
}

bool BossModeManager::IsBossAlive() const {
    return std::ranges::any_of(_enemies, [](const Boss& boss) { return boss.Health() > 0.f; });
}

Task<> BossModeManager::Spawn(std::string targetActorId, std::string fenceKey, std::vector<BossEntry> bosses,
                              CancellationToken token) {
    const CancellationToken level = Core::Cts();
    token = CancellationSource(token, level).Token();
    const int phase = ++_spawnedCount;
    const double startTime = Clock::RealNow();
    // Filled again only when all the bosses have arrived; until then the health reads 0 and no
    // boss counts as alive.
    _enemies.clear();
    SetIsActive(true);

    Ref<FenceWithBoss> fence;
    const Guard running([&] {
        if (fence) fence->Node().Destroy();
        if (phase != _spawnedCount) return;  // the next phase began in the frame in which this one was cancelled
        _fence = nullptr;
        SetIsActive(false);
    });

    LevelHelper::InstantKillEnemies();
    LevelHelper::InstantKillEnemyBullets();
    _fence = fence = co_await helpers::AssetHelper::InstantiateAsync<FenceWithBoss>(fenceKey);
    // The load does not take the token, so a cancel during it is noticed here, and the guard
    // destroys the fence that has just come.
    if (token.IsCancelled()) co_return;

    fence->Initialize(targetActorId);
    const auto& locators = fence->Locators();
    // Entry i gets locator i. Of three entries and two locators the third entry is dropped; with
    // one entry the loop below hides the second locator.
    bosses.resize(std::min(bosses.size(), locators.size()));
    for (std::size_t spare = bosses.size(); spare < locators.size(); ++spare) {
        if (locators[spare]) locators[spare]->SetActive(false);
    }

    SoundManager::Instance().Play(SoundId::BossTheme);
    co_await Rest(Core::Instance().Constants().BossDelayAfterFence, token);
    if (!token.IsCancelled()) co_await Fight(bosses, fence, token);
    if (level.IsCancelled()) co_return;  // the field is being cleared, and the music is the next state's
    // A newer phase plays the boss theme itself, so only the latest one may bring the battle music
    // back.
    if (phase == _spawnedCount) SoundManager::Instance().Play(SoundId::BattleTheme);
    if (token.IsCancelled()) co_return;

    // Only hidden for now: the phase stays active through the rest, and the guard destroys the
    // fence at the end.
    fence->Node().SetActive(false);
    co_await Rest(SecondsAfterFight, token);
    const int seconds = engine::TruncateToInt(Clock::RealNow() - startTime);
    for (const BossEntry& boss : bosses) AnalyticsHelper::OnKilledBoss(boss.EnemyId, seconds, phase);
}

Task<> BossModeManager::Fight(std::vector<BossEntry> entries, Ref<FenceWithBoss> fence, CancellationToken token) {
    const CancellationToken level = Core::Cts();
    std::vector<Task<Boss>> arrivals;
    for (std::size_t i = 0; i < entries.size(); ++i) arrivals.push_back(SpawnBoss(entries[i], fence->Locators()[i]));
    std::vector<Boss> bosses;
    for (const Task<Boss>& arrival : arrivals) bosses.push_back(co_await arrival);
    _enemies = bosses;

    const auto isAlive = [](const Boss& boss) { return boss.Health() > 0.f; };
    // Watches the local list, because a newer phase clears _enemies. With no living boss in it the
    // wait ends at once.
    co_await engine::WaitWhile([&] { return !token.IsCancelled() && std::ranges::any_of(bosses, isAlive); });
    if (level.IsCancelled()) co_return;
    for (const Boss& boss : bosses) {
        if (isAlive(boss)) boss.Enemy->InstantKill();
    }
    LevelHelper::InstantKillEnemyBullets();
}

Task<BossModeManager::Boss> BossModeManager::SpawnBoss(BossEntry entry, Ref<SceneObject> locator) {
    AnalyticsHelper::OnBossAppear(entry.EnemyId, _spawnedCount);
    locator->SetActive(false);
    const EnemySpawnData place(TeleportMode::None, nullptr, locator->Position());
    const auto enemy = co_await LevelHelper::SpawnEnemy(entry.EnemyId, 0, place, {}, /*obstaclesCheck=*/false);
    // An empty Boss has a health of 0, so a failed spawn counts as dead and does not hold up the
    // fight.
    if (!enemy) co_return Boss{};
    enemy->SetAdditionalFieldItemsOnDie(std::move(entry.Loot));
    if (const auto boss = enemy.As<BossController>(); boss && entry.Behaviours) boss->OverrideCycle(entry.Behaviours);
    co_return Boss{enemy, enemy->UniqueId()};
}

Task<> BossModeManager::Rest(float seconds, CancellationToken token) {
    const double end = Clock::PreciseNow() + seconds;
    co_await engine::WaitUntil([&] { return token.IsCancelled() || Clock::PreciseNow() >= end; });
}

}  // namespace core
