/*
 * Builds the saws once under a common root and then turns only that root, which carries the whole
 * ring. The callbacks of the cooldown show and hide it.
 */
#include "skills/hero/guard_skill.h"

#include "battle/core.h"
#include "engine/core/register.h"
#include "skills/framework/bullet_damage_config.h"
#include "skills/framework/player_stats_manager.h"
#include "skills/hero/guard_bullet.h"

namespace core {

ENGINE_REGISTER(GuardSkill)

void GuardSkill::Initialize() {
    _cooldown.Initialize();
    // Both methods are virtual, so the timer reaches the overrides of a subclass.
    _cooldown.SetCallbacks({this, &GuardSkill::OnActive}, {this, &GuardSkill::OnInactive});
    for (int i = 0; i < _count; ++i) {
        // Spaces the saws evenly: four of them sit at 0, 90, 180 and 270 degrees.
        const float angle = 360.f * static_cast<float>(i) / static_cast<float>(_count);
        const auto& bullet = Bullets.emplace_back(engine::Instantiate(_template, _rotationRoot));
        bullet->Initialize(_damageConfig, IsUniqueSkill());
        bullet->Node().SetLocalPosition(engine::ToVector3(engine::Rotated({0.f, _distance}, angle)));
    }
}

void GuardSkill::MyUpdate() {
    const float speed = _rotationSpeed * Core::Instance().PlayerStatsManager().BulletSpeed().Value();
    _rotationRoot->SetLocalAngle(_rotationRoot->LocalAngle() + speed * Clock::Delta());
}

}  // namespace core
