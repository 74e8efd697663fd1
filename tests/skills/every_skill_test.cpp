/*
 * Runs one test for each skill of the hero, at each of its levels, and asks that the skill has a
 * measurable effect. Weapons are measured by the damage to a crowd of dummies, other skills by
 * what they change: health, coins pulled, damage struck back or a stat's multiplier. Each level is
 * then upgraded and removed while its shots may still be flying, and at the end the level itself
 * is left in the same way. Skills come from the enum, so a new one is tested without being added
 * here.
 */
#include "battle/items/field_item_base.h"
#include "battle/loot/field_items_manager.h"
#include "skills/framework/skill_config_base.h"
#include "skills/skills_fixture.h"

namespace {

using namespace core;

std::vector<SkillId> SkillsOfTheHero() {
    std::vector<SkillId> ids;
    for (const auto& [id, name] : engine::EnumEntries<SkillId>()) {
        if (id != SkillId::None && !name.starts_with("Titan") && !name.starts_with("Turret")) ids.push_back(id);
    }
    return ids;
}

class EverySkillTest : public support::SkillsTest, public testing::WithParamInterface<SkillId> {
protected:
    static bool IsWeapon() { return SkillConfigBase::Of(GetParam()).SkillType() == SkillType::Active; }

    /// Targets all over the screen, for the weapons that do not aim.
    void SpawnCrowd() {
        for (int x = -2; x <= 2; ++x) {
            for (int y = -3; y <= 3; ++y) {
                // Leaves the middle free, which makes 5 * 7 - 1 = 34 targets. Their places are
                // kept so that they can be put back before each measurement.
                if (x == 0 && y == 0) continue;
                const Enemy enemy = Dummy(Vector2(x, y) * 1.4f);
                _crowd.emplace_back(enemy, enemy->Position());
            }
        }
    }

    /// How much the skill that the hero now has does, in a measure of its own.
    float MeasureEffect() {
        if (IsWeapon()) return DamageToTheCrowd();
        switch (GetParam()) {
            case SkillId::Regeneration:
                return HealthRegained();
            case SkillId::Magnet:
                return CoinsPulled();
            case SkillId::StrikeBack:
                return DamageToABiter();
            case SkillId::UniqueAttackLowHealth:
                // The bonus depends on low health, so the hero is brought down to 1 before the
                // multiplier is read.
                Hero().SetHealth(1);
                return Stats().UniqueSkillAttack().GetMultiplier() - 1;
            default:
                // Looks up the stat that has the same name as the skill. A new passive skill needs
                // such a stat or a case of its own above.
                const auto stat = engine::ParseEnum<PlayerStatType>(engine::EnumName(GetParam()));
                // The absolute value lets a skill that lowers its stat count as well as one that
                // raises it.
                return std::abs(Stats().At(stat.value()).GetMultiplier() - 1);
        }
    }

    /// Runs until no target has been hurt for longer than anything takes to land.
    void AwaitQuiet() {
        // Starts at -1, which no total equals, so at least one wait of two seconds takes place. If
        // the total goes from 10 to 12 and stays there, the loop waits twice and ends.
        for (float before = -1; before != TakenByTheCrowd(); Advance(2)) before = TakenByTheCrowd();
    }

private:
    float TakenByTheCrowd() const {
        float total = 0;
        for (const auto& [enemy, place] : _crowd) total += Taken(enemy);
        return total;
    }
    float DamageToTheCrowd() {
        Hero().Heal(Hero().HealthMax());  // blasts throw the targets against the hero
        const float before = TakenByTheCrowd();
        for (const auto& [enemy, place] : _crowd) enemy->SetPosition(place);  // earlier blasts have scattered them
        // Stops at the first damage, so the result is what has landed by then and not the sum over
        // five seconds. If nothing lands in that time, the test fails here.
        EXPECT_TRUE(RunUntil([&] { return TakenByTheCrowd() > before; }, 5));
        return TakenByTheCrowd() - before;
    }
    float HealthRegained() {
        Hero().SetHealth(1);
        Advance(0.1);
        return Hero().Health() - 1;
    }
    float CoinsPulled() {
        std::vector<Ref<FieldItemBase>> coins;
        // About seventy coins in a row, a tenth apart. A wider pull reaches more of them, so their
        // number measures the skill; a coin that is already gone counts as pulled.
        for (float x = 1; x < 8; x += 0.1f) {
            coins.push_back(Await(Level().FieldItemsManager().SpawnFieldItem(FiledItemType::CoinSmall,
                                                                             Hero().Position() + Vector3(x, 0, 0))));
        }
        Advance(0.2);
        return static_cast<float>(
            std::ranges::count_if(coins, [](const auto& coin) { return !coin || coin->IsCollecting(); }));
    }
    float DamageToABiter() {
        // Waits until the hero can be hurt again, so that the hit below counts.
        EXPECT_TRUE(RunUntil([] { return !Hero().HasInvulnerability(); }));
        const Enemy biter = Dummy({3, 0});
        Hero().Hit(1, biter, CharacterControllerBase::DamageType::Melee);
        return Taken(biter);
    }

    std::vector<std::pair<Enemy, Vector3>> _crowd;
};

TEST_P(EverySkillTest, WorksAtEachLevelAndSurvivesAnUpgradeAndTheEndOfTheLevelInMidFlight) {
    const SkillId id = GetParam();
    StartUnarmed(configs::HeroId::Sniper);  // the hero whose own bonus moves no stat
    if (IsWeapon()) SpawnCrowd();
    const bool hasEffect = id != SkillId::HeroSkillLevelUp;
    // For a passive skill this is the value without it, which level 1 has to exceed. Weapons start
    // from zero, and HeroSkillLevelUp is not measured at all.
    float previous = hasEffect && !IsWeapon() ? MeasureEffect() : 0;

    for (int level = 1; level <= SkillManager::MaxLevelOf(id); ++level) {
        Give(id, level);
        ASSERT_EQ(Skills().GetLevelOfSkill(id), level);
        if (hasEffect) {
            const float effect = MeasureEffect();
            EXPECT_GT(effect, previous) << "level " << level;
            // Each level of a passive skill must beat the one before. For weapons the bar stays at
            // zero, so they only have to do some damage.
            if (!IsWeapon()) previous = effect;
        }
        // Given once more and removed a moment later, while shots may be in the air. Waiting for
        // quiet keeps their late damage out of the next level's measurement.
        Give(id);
        Advance(0.1);
        Skills().RemoveSkill(id);
        AwaitQuiet();
    }

    Give(id, SkillManager::MaxLevelOf(id));
    Advance(0.15);
    LeaveLevel();
    // Gives whatever was still under way time to run on after its level has ended.
    Advance(4);
}

// Names each case after its skill, so a failure shows which one it was.
INSTANTIATE_TEST_SUITE_P(, EverySkillTest, testing::ValuesIn(SkillsOfTheHero()),
                         [](const auto& skill) { return std::string(engine::EnumName(skill.param)); });

}  // namespace
