/*
 * Keeps the field's enemies in one list by age, in another per id, and in a packed copy for
 * ticking. Enabling an enemy enters it in all three and stores its list positions in the enemy
 * itself; disabling uses those positions to take it out again.
 */
#include "battle/managers/enemies_manager.h"

#include "battle/core.h"
#include "battle/managers/game_statistics_manager.h"
#include "battle/utils/level_helper.h"
#include "characters/enemies/enemy_bullet_base.h"
#include "characters/enemies/enemy_controller_base.h"

namespace core {

void EnemiesManager::CharacterEnabled(EnemyControllerBase& enemy) {
    enemy.GlobalNode = Link(_enemies, enemy);
    _packed.emplace_back(enemy);
    enemy.LocalNode = Link(_enemiesByType[enemy.ID], enemy);
}

void EnemiesManager::CharacterDisabled(EnemyControllerBase& enemy) {
    // An empty node means the enemy is not on the field, so disabling it twice is harmless.
    if (!enemy.GlobalNode) return;
    // Must come before the unlinking, which resets the node that is read here.
    std::erase(_packed, *enemy.GlobalNode.value());
    Unlink(_enemies, enemy.GlobalNode);
    Unlink(_enemiesByType.at(enemy.ID), enemy.LocalNode);
}

EnemyNode EnemiesManager::Link(EnemyList& list, EnemyControllerBase& enemy) {
    if (_spareNodes.empty()) _spareNodes.emplace_back();
    // Splicing moves a used list node instead of allocating one, and leaves iterators to the other
    // elements valid.
    list.splice(list.end(), _spareNodes, _spareNodes.begin());
    list.back() = enemy;
    return std::prev(list.end());
}

void EnemiesManager::Unlink(EnemyList& list, EnemyNode& node) {
    _spareNodes.splice(_spareNodes.end(), list, node.value());
    node.reset();
}

int EnemiesManager::GetCountOfEnemyType(const std::string& id) const {
    const EnemyList* enemies = GetEnemiesById(id);
    return enemies ? static_cast<int>(enemies->size()) : 0;
}

const EnemyList* EnemiesManager::GetEnemiesById(const std::string& id) const {
    const auto found = _enemiesByType.find(id);
    return found == _enemiesByType.end() ? nullptr : &found->second;
}

std::vector<Ref<EnemyControllerBase>> EnemiesManager::GetEnemies() const {
    return {_enemies.rbegin(), _enemies.rend()};
}

template <class Tick>
void EnemiesManager::Walk(Tick tick) {
    // One enemy's tick may take any other off the field.
    _walk.assign(_packed.rbegin(), _packed.rend());
    // With A, B and C enabled in that order the walk is C, B, A. If C's tick disables A, A has no
    // node by its turn and is skipped. An enemy enabled meanwhile waits for the next walk.
    for (const Ref<EnemyControllerBase>& enemy : _walk) {
        if (enemy && enemy->GlobalNode) engine::RunLogged([&] { std::invoke(tick, *enemy); });
    }
}

void EnemiesManager::MyUpdate() {
    Walk(&EnemyControllerBase::MyUpdate);
}

void EnemiesManager::MyFixedUpdate() {
    Walk(&EnemyControllerBase::MyFixedUpdate);
}

void EnemiesManager::OnEnemyDie(EnemyType type) {
    if (Core::Instance().HasEnded()) return;  // the count went to the end screen and the quests
    ++_enemiesKilled;
    // Comes before the listeners, so they find the statistics already updated.
    Core::Instance().GameStatisticsManager().OnEnemyDie(type);
    _listeners.Emit(_enemiesKilled);
}

void EnemiesManager::Dispose() {
    for (const auto& enemy : GetEnemies()) {
        if (!enemy) continue;
        // Unlinked before the destruction, so a later call to disable this enemy finds no node and
        // returns.
        CharacterDisabled(*enemy);
        enemy->Node().Destroy();
    }
    _enemies.clear();
    _packed.clear();
    _enemiesByType.clear();
    for (const auto& bullet : LevelHelper::GetAllEnemyBullets()) bullet->Node().Destroy();
}

}  // namespace core
