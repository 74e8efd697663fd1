#pragma once

#include <vector>

#include "battle/utils/cooldown_timer.h"
#include "skills/framework/skill_base.h"
#include "skills/framework/skill_helper.h"

namespace core {

class TitanLaserBullet;

/// The Titan's lasers. Each volley sends a beam from every muzzle through the middle of the healthiest crowd on screen.
class TitanLasersSkill final : public SkillBase {
public:
    void MyFixedUpdate() override;

private:
    struct Sighting {
        Vector2 Position;
        float Angle;  // degrees in [0, 360]
    };
    /// One of the equal sectors around the muzzles.
    struct Zone {
        std::vector<Sighting> Enemies;
        std::int64_t HealthSum = 0;
    };

    void Initialize() override;

    Vector2 Origin() const;
    void SortEnemiesIntoZones(Vector2 origin);
    const Zone& ChooseZone();
    Vector2 AimPointIn(const Zone& zone) const;
    void Fire(Vector2 origin, Vector2 point);

    float _damagePerLaser = 0.f;
    float _damageCooldown = 0.25f;
    float _laserRadius = 0.f;
    CooldownTimer _cooldown;
    int _zonesCount = 12;
    Ref<TitanLaserBullet> _bullet;
    bool _autoFlipOwner = true;

    std::vector<Ref<SceneObject>> _muzzles;  // none for an owner who shoots from where it stands
    CharacterList _enemiesOnScreen;
    std::vector<Zone> _zones;
    std::vector<int> _bestZones;
    ENGINE_FIELDS(TitanLasersSkill, SkillBase, _damagePerLaser, _damageCooldown, _laserRadius, _cooldown, _zonesCount,
                  _bullet, _autoFlipOwner)
};

}  // namespace core
