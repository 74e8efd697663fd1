/*
 * Splits an attack into a start and a landing. A fixed step finds an enemy in reach and asks the
 * hero to swing; the hero calls Hit back, which starts the cooldown, picks the aim and deals
 * damage along each swing. The attack flag links the two halves: it blocks a second start while
 * one is pending and makes an unexpected callback do nothing.
 */
#include "skills/hero/crowbar_skill.h"

#include "battle/core.h"
#include "characters/hero/player_controller.h"
#include "engine/animation/clip_player.h"
#include "engine/core/global_random.h"
#include "engine/core/register.h"
#include "frame/engine/random.h"
#include "frame/utils/scene_object_extensions.h"
#include "skills/framework/bullet_damage_config.h"
#include "skills/framework/skill_helper.h"
#include "ui/sound/sound_manager.h"

namespace core {

ENGINE_REGISTER(CrowbarSkill)

void CrowbarSkill::Initialize() {
    _hitCooldown.Initialize();
    _hitViewTemplate->Node().SetActive(false);
    for (int i = 0; i < _hitsCount; ++i) {
        const auto& view = _hitViews.emplace_back(utils::SceneObjectExtensions::Clone(_hitViewTemplate, true));
        // The view is stretched to the reach plus the width, so its size follows the values used
        // for damage.
        view->Node().SetLocalScale({_hitWidth, _hitWidth + _hitRadius, 1.f});
    }
}

void CrowbarSkill::Dispose() {
    _hitCooldown.Dispose();
    // A callback that arrives after disposal finds the flag down and strikes nothing.
    _isAttack = false;
}

void CrowbarSkill::MyFixedUpdate() {
    // Only asks whether the timer is ready; Hit restarts it, so time spent winding up is not
    // counted.
    if (_isAttack || !_hitCooldown.IsCool()) return;
    _target = SkillHelper::GetNearestEnemy(Owner()->Position(), _hitRadius);
    if (!_target) return;
    _targetId = _target->UniqueId();
    // Raised before the hero gets the callback, because Hit ignores a call that finds it down.
    _isAttack = true;
    Core::Instance().Player()->FireAttack(_target->Position(), {this, &CrowbarSkill::Hit});
}

void CrowbarSkill::Hit() {
    // After an upgrade in mid-swing the hero calls the new skill back for the old one's swing too.
    if (!std::exchange(_isAttack, false)) return;
    _hitCooldown.OnAction();
    sound::SoundManager::Instance().Play(sound::SoundId::Crowbar);
    _struck.clear();
    float angle = engine::AngleOf(FindAim());
    for (const auto& view : _hitViews) {
        Swing(*view, angle);
        // With 3 swings and an aim of 30 degrees, they go to 30, 150 and 270.
        angle += 360.f / static_cast<float>(_hitsCount);
    }
}

Vector2 CrowbarSkill::FindAim() const {
    // The id is compared as well, since the same object may by now stand for another character.
    const bool isStillThere = _target && !_target->IsIdle() && _target->UniqueId() == _targetId;
    const auto enemy = isStillThere ? _target : SkillHelper::GetNearestEnemy(Owner()->Position(), _hitRadius);
    if (enemy) return engine::ToVector2(enemy->Position() - Node().Position());
    utils::IRandom& random = Core::Instance().Random();
    return {random.NextRange(-1.f, 1.f), random.NextRange(-1.f, 1.f)};
}

void CrowbarSkill::Swing(engine::ClipPlayer& view, float angle) {
    view.Node().SetActive(true);
    // Angles count from the x axis, while the view points along y when unrotated, hence the
    // quarter turn.
    view.Node().SetAngle(angle - 90.f);
    view.SetSpeed(engine::GlobalRandom::Range(0.7f, 1.3f));
    view.Play();

    const Vector2 direction = engine::Rotated({1, 0}, angle);
    SkillHelper::GetAllEnemiesInDirection(_targets, Node().Position2D(), direction, _hitRadius, _hitWidth);
    for (const auto& enemy : _targets) {
        // The list is cleared once per blow, not per swing, so overlapping swings share it.
        if (std::ranges::count(_struck, enemy) > 0) continue;
        _struck.push_back(enemy);
        SkillHelper::DoIndividualDamage(*enemy, direction, *_damageConfig, IsUniqueSkill());
    }
}

}  // namespace core
