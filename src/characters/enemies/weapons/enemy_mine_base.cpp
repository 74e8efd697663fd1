/*
 * Runs a mine from laying to explosion. Play records the owner and the start time, OnUpdate drives
 * the animation and colour from the time elapsed, and when _duration is up it calls Explode and
 * returns the mine to the cache. Subclasses decide what the explosion does: strike the player in a
 * circle or fire a gun.
 */
#include "characters/enemies/weapons/enemy_mine_base.h"

#include "battle/core.h"
#include "battle/core_constants.h"
#include "battle/managers/enemy_difficulty_manager.h"
#include "characters/base/fx/reusable_fx_base.h"
#include "characters/enemies/enemy_controller_base.h"
#include "characters/enemies/weapons/enemy_gun_projectile_base.h"
#include "engine/animation/state_graph.h"
#include "engine/core/register.h"
#include "engine/render/sprite_renderer.h"
#include "skills/framework/skill_helper.h"

namespace core {

/// Hurts the player within its radius.
class EnemyMineAreaDamage final : public EnemyMineBase {
    void Explode() override {
        const Vector3 position = Node().Position();
        // Worked out at the moment of the explosion from the owner's ID, so Root must be set;
        // OnUpdate checks that.
        const int damage = Core::Instance().EnemyDifficultyManager().CalculateAttack(Root->ID, _damageBase);
        SkillHelper::GetCharactersInRange(_victims, position, _radius,
                                          engine::LayerMask::Named({CoreConstants::LayerPlayer}));
        for (const auto& victim : _victims) victim->Hit(static_cast<float>(damage));
        if (_explosionFx) SkillHelper::ShowFx(position, _explosionFx)->Node().SetLocalScale({_radius, _radius, 1.f});
    }

    float _damageBase = 0.f;
    float _radius = 0.f;
    CharacterList _victims;
    ENGINE_FIELDS(EnemyMineAreaDamage, EnemyMineBase, _damageBase, _radius)
};

/// Fires one volley of its own gun.
class EnemyMineShooting final : public EnemyMineBase {
    void Explode() override {
        // Done at each explosion because a reused mine can have another owner. It must precede
        // Shoot, as it sets the damage and makes the mine's node the place the volley starts from.
        _gun->Initialize(Root, Node());
        _gun->Shoot();
        if (_explosionFx) SkillHelper::ShowFx(Node().Position(), _explosionFx);
    }

    std::unique_ptr<EnemyGunProjectileBase> _gun;
    ENGINE_FIELDS(EnemyMineShooting, EnemyMineBase, _gun)
};

ENGINE_REGISTER(EnemyMineBase)
ENGINE_REGISTER(EnemyMineAreaDamage)
ENGINE_REGISTER(EnemyMineShooting)

void EnemyMineBase::Play(Ref<EnemyControllerBase> root) {
    Root = root;
    _startTime = Clock::Now();
    // Resets the speed and colour that the last use of this pooled mine left behind.
    ShowProgress(0.f);
}

void EnemyMineBase::OnUpdate() {
    const float elapsed = Clock::Now() - _startTime;
    if (elapsed < _duration) return ShowProgress(elapsed);
    // Without an owner the mine disappears without exploding. Explode comes before the return,
    // since it still reads the mine's position.
    if (Root) Explode();
    ReturnToCache();
}

void EnemyMineBase::ShowProgress(float elapsed) {
    const float progress = engine::InverseLerp(0.f, _duration, elapsed);
    _viewAnimation->SetFloat("Speed", engine::Lerp(_animationStartSpeed, _animationEndSpeed, progress));
    // With a duration of 3 and a warning of 1, the blend is 0 at 2 seconds, 0.5 at 2.5 and 1 at 3.
    const float warning = engine::InverseLerp(_duration - _warningDuration, _duration, elapsed);
    _viewSprite->SetColor(engine::Lerp(Color::White, _warningColor, warning));
}

}  // namespace core
