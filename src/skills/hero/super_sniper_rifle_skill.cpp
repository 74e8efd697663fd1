/*
 * Keeps a beam turned towards the nearest enemy and switches it on for a while at each shot. The
 * trigger callbacks keep the list of enemies inside the beam, and the fixed update hits those on
 * the list whose own cooldown has run out. Aiming goes on between shots too, on its own period.
 */
#include "skills/hero/super_sniper_rifle_skill.h"

#include "characters/base/character_controller_base.h"
#include "engine/core/register.h"
#include "engine/physics/collider.h"
#include "skills/framework/bullet_damage_config.h"
#include "skills/framework/skill_helper.h"
#include "ui/sound/sound_manager.h"

namespace core {

ENGINE_REGISTER(SuperSniperRifleSkill)

void SuperSniperRifleSkill::Dispose() {
    _shotCooldown.Dispose();
    _currentDamagedEnemies.clear();
}

void SuperSniperRifleSkill::MyFixedUpdate() {
    if (_shotCooldown.TryAction()) {
        Shoot();
        Aim();
    }
    DamageEnemiesInBeam();
    // Aim also runs right after a shot and restarts this period. With a period of 0.5, an aim at
    // 2.0 is followed by the next at the first update from 2.5 on.
    if (_aimPeriod <= Clock::Now() - _lastAimTime) Aim();
}

void SuperSniperRifleSkill::OnTriggerEntered(engine::Collider& other) {
    const auto enemy = other.Node().Get<CharacterControllerBase>();
    // An enemy already on the list is not added again, which would have it hit twice as often.
    if (!enemy || std::ranges::count(_currentDamagedEnemies, enemy, &Victim::Enemy) > 0) return;
    // Listed before it is hit: if the blow kills it and it leaves the beam, the exit callback must
    // find the entry to erase. Its cooldown starts here because the first hit is dealt on the next
    // line.
    _currentDamagedEnemies.emplace_back(enemy, CooldownTimer(_beamAttackCooldown)).NextHit.OnAction();
    DamageEnemy(*enemy);
}

void SuperSniperRifleSkill::OnTriggerExited(engine::Collider& other) {
    const auto enemy = other.Node().Get<CharacterControllerBase>();
    std::erase_if(_currentDamagedEnemies, [&](const Victim& victim) { return victim.Enemy == enemy; });
}

void SuperSniperRifleSkill::Shoot() {
    _beamView->SetActive(true);
    _beamCollider->SetEnabled(true);
    sound::SoundManager::Instance().Play(sound::SoundId::SuperSniperRifle);
    // Drops the switch-off of the last shot, which would otherwise cut this beam short.
    _beamEnd.Stop();
    _beamEnd = engine::CallAfter(_beamAttackDuration, {this, &SuperSniperRifleSkill::DeactivateBeam});
}

void SuperSniperRifleSkill::DeactivateBeam() {
    _beamView->SetActive(false);
    _beamCollider->SetEnabled(false);
}

void SuperSniperRifleSkill::Aim() {
    constexpr float Reach = 100.f;
    const auto enemy = SkillHelper::GetNearestEnemy(Owner()->Position(), Reach);
    // The search is centred on the owner, but the beam turns about the skill's node, so the
    // direction is measured from there.
    Node().SetUp(enemy ? engine::ToVector2(enemy->Position() - Node().Position()) : Owner()->LookDirection());
    _lastAimTime = Clock::Now();
}

void SuperSniperRifleSkill::DamageEnemiesInBeam() {
    // Enemies that no longer exist are dropped first, since the hits below dereference the
    // entries.
    std::erase_if(_currentDamagedEnemies, [](const Victim& victim) { return !victim.Enemy; });
    // A kill leaves the beam inside the hit, so those who are due are listed first.
    _dueEnemies.clear();
    for (Victim& victim : _currentDamagedEnemies) {
        if (victim.NextHit.TryAction()) _dueEnemies.push_back(victim.Enemy);
    }
    for (const auto& enemy : _dueEnemies) DamageEnemy(*enemy);
}

void SuperSniperRifleSkill::DamageEnemy(CharacterControllerBase& enemy) const {
    SkillHelper::DoIndividualDamage(enemy, {0, 0}, *_damageConfig, IsUniqueSkill());
}

}  // namespace core
