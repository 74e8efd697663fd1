/*
 * Fires volleys of beams towards the sector of the screen that holds the most enemy health. When
 * the cooldown allows, it sorts the living enemies into sectors around the mean muzzle position,
 * picks a sector, picks a point in it and sends a beam from each muzzle through that point. The
 * sectors are refilled for each volley, and a volley is fired even when there is no one to hit.
 */
#include "skills/titan/titan_lasers_skill.h"

#include "battle/core.h"
#include "battle/items/field_item_crate.h"
#include "battle/managers/core_pooling_manager.h"
#include "characters/base/skill_owner.h"
#include "engine/core/global_random.h"
#include "engine/core/register.h"
#include "skills/titan/titan_laser_bullet.h"

namespace core {

ENGINE_REGISTER(TitanLasersSkill)

namespace {

using engine::GlobalRandom;

/// Looking for the middle of a larger group costs too much, and any of its members will do.
constexpr int MostEnemiesToCompare = 20;
/// Beams that met any nearer would fan out behind that point.
constexpr float MinFocusDistance = 5.f;

}  // namespace

void TitanLasersSkill::Initialize() {
    // At least one zone must exist, since the angle is divided by their number and indices are
    // taken modulo it.
    _zones.resize(std::max(_zonesCount, 1));
    if (const auto owner = Owner().As<IMultipleShootPositions>()) {
        for (int i = 0; i < owner->GetShootPositionsCount(SkillId()); ++i) {
            _muzzles.push_back(owner->GetShootPosition(SkillId(), i));
        }
    }
}

void TitanLasersSkill::MyFixedUpdate() {
    if (!_cooldown.TryAction()) return;
    const Vector2 origin = Origin();
    SortEnemiesIntoZones(origin);
    Fire(origin, AimPointIn(ChooseZone()));
}

Vector2 TitanLasersSkill::Origin() const {
    if (_muzzles.empty()) return Owner()->Node().Position2D();
    Vector2 sum(0.f);
    for (const auto& muzzle : _muzzles) sum += muzzle->Position2D();
    return sum / static_cast<float>(_muzzles.size());
}

void TitanLasersSkill::SortEnemiesIntoZones(Vector2 origin) {
    for (Zone& zone : _zones) {
        zone.Enemies.clear();
        zone.HealthSum = 0;
    }
    const float zoneAngle = 360.f / static_cast<float>(_zones.size());
    SkillHelper::GetAllEnemiesOnScreen(_enemiesOnScreen);
    for (const auto& enemy : _enemiesOnScreen) {
        if (enemy->IsDead()) continue;
        const Vector2 position = enemy->Node().Position2D();
        const float angle = engine::Repeat(engine::AngleOf(position - origin), 360.f);
        // Rounding centres zone i on i times the zone angle. With 12 zones of 30 degrees, 350 / 30
        // rounds to 12, which the modulo turns into 0, so zone 0 reaches from 345 to 15 degrees.
        Zone& zone = _zones[engine::RoundToInt(angle / zoneAngle) % _zones.size()];
        zone.Enemies.push_back({position, angle});
        // A crate counts as 1 whatever its health, so it hardly draws fire away from enemies but
        // still beats an empty screen.
        zone.HealthSum += enemy.As<FieldItemCrate>() ? 1 : engine::CeilToInt(enemy->HealthMax());
    }
}

const TitanLasersSkill::Zone& TitanLasersSkill::ChooseZone() {
    const int count = static_cast<int>(_zones.size());
    std::int64_t best = 0;
    _bestZones.clear();
    for (int i = 0; i < count; ++i) {
        // The zones form a ring, so the first and the last are neighbours. Half of what stands
        // beside a zone counts towards it: sums of 80, 100 and 40 in a row give the middle one 100
        // + 120 / 2 = 160.
        const std::int64_t beside = _zones[(i + count - 1) % count].HealthSum + _zones[(i + 1) % count].HealthSum;
        const std::int64_t weight = _zones[i].HealthSum + beside / 2;
        if (weight < best) continue;
        // Only a strictly better weight throws out the earlier zones; an equal one joins them for
        // the draw below. Weights start from 0 and are not negative, so the first zone always gets
        // in and the list is not empty, even with no enemies.
        if (std::exchange(best, weight) < weight) _bestZones.clear();
        _bestZones.push_back(i);
    }
    return _zones[_bestZones.at(GlobalRandom::Range(0, static_cast<int>(_bestZones.size())))];
}

Vector2 TitanLasersSkill::AimPointIn(const Zone& zone) const {
    const int count = static_cast<int>(zone.Enemies.size());
    // With nobody on screen all zones tie at 0 and an empty one is drawn; the volley then goes to
    // a random point around the owner.
    if (count == 0) {
        const float radius = SkillHelper::GetScreenRect().width / 2.f;
        return Owner()->Node().Position2D() + GlobalRandom::InsideUnitCircle() * radius;
    }
    if (count > MostEnemiesToCompare) return zone.Enemies[GlobalRandom::Range(0, count)].Position;

    const auto spreadAround = [&](const Sighting& middle) {
        float sum = 0.f;
        for (const Sighting& other : zone.Enemies) sum += std::abs(other.Angle - middle.Angle);
        return sum;
    };
    // On equal sums the first sighting wins, as it does for any pair.
    return std::ranges::min_element(zone.Enemies, {}, spreadAround)->Position;
}

void TitanLasersSkill::Fire(Vector2 origin, Vector2 point) {
    if (_autoFlipOwner) Owner()->SetLookDirection(point.x > Owner()->Position().x);
    const auto shootFrom = [&](Ref<SceneObject> muzzle) {
        Core::Instance().PoolingManager().GetInstanceFromCache(_bullet)->Shoot(
            {muzzle, point, _damageCooldown, _damagePerLaser, _laserRadius});
    };
    // A lone beam has nothing to converge with, so it keeps the point as it is.
    if (_muzzles.empty()) return shootFrom(Owner()->Node());

    if (engine::Length(point - origin) < MinFocusDistance) {
        // The direction stays and only the distance grows: a point 2 units from the origin is
        // moved out to 5.
        point = origin + engine::Normalized(point - origin) * MinFocusDistance;
    }
    std::ranges::for_each(_muzzles, shootFrom);
}

}  // namespace core
