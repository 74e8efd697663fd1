#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "battle/managers/enemy_node.h"
#include "characters/enemy_type.h"
#include "frame/prelude.h"

namespace core {

/// The enemies on the field, each from its activation to its deactivation, its death animation included. It ticks
/// them, newest first, and counts the kills until the level ends.
class EnemiesManager final : public Object {
public:
    void CharacterEnabled(EnemyControllerBase& enemy);
    void CharacterDisabled(EnemyControllerBase& enemy);

    int EnemiesCount() const { return static_cast<int>(_enemies.size()); }
    int GetCountOfEnemyType(const std::string& id) const;
    /// Oldest first; null for an id that was never on the field.
    const EnemyList* GetEnemiesById(const std::string& id) const;
    /// A snapshot, newest first, so that the caller may kill as it goes.
    std::vector<Ref<EnemyControllerBase>> GetEnemies() const;

    void MyUpdate();
    void MyFixedUpdate();

    void OnEnemyDie(EnemyType type);
    int EnemiesKilled() const { return _enemiesKilled; }
    /// The listener is told the number of kills.
    void AddListener(Callback<int> listener) { _listeners.Add(std::move(listener)); }

    /// Destroys the enemies and their bullets.
    void Dispose();

private:
    EnemyNode Link(EnemyList& list, EnemyControllerBase& enemy);
    void Unlink(EnemyList& list, EnemyNode& node);
    template <class Tick>
    void Walk(Tick tick);

    EnemyList _enemies;
    std::unordered_map<std::string, EnemyList> _enemiesByType;
    EnemyList _spareNodes;
    std::vector<Ref<EnemyControllerBase>> _packed;  // `_enemies` again: a long list is slow to walk every frame
    std::vector<Ref<EnemyControllerBase>> _walk;
    Signal<int> _listeners;
    int _enemiesKilled = 0;
};

}  // namespace core
