/*
 * Sets a level's starting point: its id, the hero it is played with and one fixed list of skills,
 * the same for every level and hero.
 */
#include "battle/core_context.h"

namespace core {

namespace {

// `Core::CreateManagers` hands this list to the skill manager, so a new skill must be added here
// to get there.
std::vector<SkillId> OfferableSkills() {
    using enum SkillId;
    // clang-format off
    return {Guard, Pistol, Magnet, ForceField, Grenade, Molotov, HomingMissile, ShotGun, Crowbar, Artillery, Boomerang,
            Freezer, SniperRifle, HealthMax, Speed, Attack, Defence, AttackCooldown, Regeneration, BulletSpeed,
            CollectedXp, EffectDuration, CollectedCoins, SuperArtillery, SuperHomingMissile, SuperPistol,
            SuperForceField, SuperCrowbar, SuperShotgun, SuperMolotov, SuperSniperRifle, SuperBoomerang, SuperGuard,
            SuperGrenade, StrikeBack, HeroSkillLevelUp, CollectedHeal, SuperFreezer};
    // clang-format on
}

}  // namespace

CoreContext::CoreContext(int levelId, const pp::HeroState& heroState, const configs::HeroConfig& heroConfig)
    : LevelId(levelId), AvailableSkills(OfferableSkills()), HeroState(&heroState), HeroConfig(&heroConfig) {}

}  // namespace core
