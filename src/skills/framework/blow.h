#pragma once

#include "skills/framework/skill_helper.h"

// The pieces that SkillHelper's damage is made of, for weapons that follow rules of their own.
namespace core {

/// Borrows a list that has been used before. A death can set off another blast while the first still walks its
/// victims, so one shared list would not do.
class ScratchList final {
public:
    ScratchList() {
        if (Spares().empty()) return;
        Characters = std::move(Spares().back());
        Spares().pop_back();
    }
    ScratchList(const ScratchList&) = delete;
    ScratchList& operator=(const ScratchList&) = delete;
    ~ScratchList() { Spares().push_back(std::move(Characters)); }

    CharacterList Characters;

private:
    static std::vector<CharacterList>& Spares() {
        static std::vector<CharacterList> spares;
        return spares;
    }
};

/// The final numbers of one hit.
struct Blow {
    float Damage = 0.f;
    bool HasBleed = false;
    float BleedDamage = 0.f;
    float BleedDuration = 0.f;
};

/// Applies the hero's stats to the config.
Blow BlowOf(const BulletDamageConfig& config, bool isUniqueSkill);
/// Gives the health that it took. With `ignoreDifficulty` the damage grows with the level's scaling of enemy health.
float Strike(CharacterControllerBase& target, Blow blow, bool ignoreDifficulty = false);
void Push(CharacterControllerBase& target, Vector2 force);
/// Whoever stands right on the centre goes in a random direction.
void PushAway(CharacterControllerBase& target, Vector3 center, float force);

}  // namespace core
