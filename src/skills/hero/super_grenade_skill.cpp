/*
 * Picks the landing points of a volley from the enemies in range, and leaves the choice to the
 * base class when there are none. Targets are taken out of _enemies one at a time, each checked
 * against the points already in _aimPoints.
 */
#include "skills/hero/super_grenade_skill.h"

#include "characters/base/character_controller_base.h"
#include "engine/core/global_random.h"
#include "engine/core/register.h"
#include "skills/framework/bullet_damage_config.h"
#include "skills/framework/skill_helper.h"

namespace core {

ENGINE_REGISTER(SuperGrenadeSkill)

std::span<const Vector3> SuperGrenadeSkill::GetTargetPoints(int count, float radius) {
    SkillHelper::GetAllEnemiesInRange(_enemies, Node().Position(), radius, true);
    if (_enemies.empty()) return GrenadeSkill::GetTargetPoints(count, radius);

    _aimPoints.clear();
    while (std::ssize(_aimPoints) < count && !_enemies.empty()) _aimPoints.push_back(TakeNextTarget());
    // Too few enemies, so the points are used again in order: two points and a count of five give
    // A, B, A, B, A.
    for (std::size_t repeated = 0; std::ssize(_aimPoints) < count; ++repeated)
        _aimPoints.push_back(_aimPoints[repeated]);
    // Scattered last, so that targets are chosen by where the enemies really stand, and repeated
    // points still land apart.
    for (Vector3& point : _aimPoints)
        point += engine::ToVector3(engine::GlobalRandom::InsideUnitCircle() * _randomRadius);
    // A view of the member list, which the next call overwrites.
    return _aimPoints;
}

Vector3 SuperGrenadeSkill::TakeNextTarget() {
    const float blast = _damageConfig->AreaDamageRadius();
    auto target = std::ranges::find_if(_enemies, [&](const auto& enemy) {
        return std::ranges::none_of(_aimPoints, [&](Vector3 point) {
            // Compares squares to spare the root: with a blast of 3, an enemy 2 away is covered,
            // since 4 < 9.
            return engine::SquaredLength(enemy->Position() - point) < blast * blast;
        });
    });
    if (target == _enemies.end()) target = _enemies.begin();
    const Vector3 position = (*target)->Position();
    // The farthest enemy takes the free place, so a volley reaches both near and far.
    *target = _enemies.back();
    _enemies.pop_back();
    return position;
}

}  // namespace core
