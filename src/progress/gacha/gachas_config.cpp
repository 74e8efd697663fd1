/*
 * Finds chests by id and draws the set that a chest will grant. The draw is seeded from the user
 * id and the chest's claim count, so it repeats until a claim is recorded.
 */
#include "progress/gacha/gachas_config.h"

#include <filesystem>

#include "engine/core/register.h"
#include "engine/render/sprite.h"
#include "frame/engine/random_utils.h"
#include "frame/game_session.h"
#include "progress/player_progress.h"
#include "progress/reward_base.h"

namespace configs {

ENGINE_REGISTER(GachasConfig, "Gacha.GachasConfig")

namespace {

// Every player's future draws hang on this hash, so it must never change.
std::uint32_t StableHash(const std::string& text) {
    // Hashes UTF-16 units rather than bytes, so a character outside ASCII counts as one or two
    // units.
    const std::u16string units = std::filesystem::path(std::u8string(text.begin(), text.end())).u16string();
    std::array<std::uint32_t, 2> halves{5381, 5381};
    // Even and odd positions feed separate halves. For "ab", the first half becomes 177573 ^ 97 =
    // 177604 and the second 177573 ^ 98 = 177607.
    for (std::size_t i = 0; i < units.size() && units[i] != 0; ++i) halves[i % 2] = (halves[i % 2] * 33) ^ units[i];
    return halves[0] + halves[1] * 1566083941u;
}

}  // namespace

const Rewards& GachaConfig::CalculateReward() const {
    const pp::IPlayerProgress& progress = GameSession::PlayerProgress();
    const auto claimed = static_cast<std::uint32_t>(progress.GachasState().Get(_id).ClaimedTimes());
    utils::SeededRandom random(DrawSeed(progress.UserId(), claimed + 1));

    OrderedMap<const GachaReward*, float> weights;
    // The keys point into the config's own vector, so the returned rewards are a reference to
    // config data, not a copy.
    for (const GachaReward& set : _rewardsWeighted) weights[&set] = set.Weight();
    return utils::RandomUtils::GetRandomWithWeight(random, weights)->Rewards();
}

std::int32_t GachaConfig::DrawSeed(const std::string& userId, std::uint32_t claim) {
    // The absolute value of the signed product, taken unsigned so that the lowest integer stays as it is.
    const std::uint32_t product = claim * StableHash(userId);
    // A product of 4294967291 is -5 when read as signed, and becomes 5.
    return static_cast<std::int32_t>(static_cast<std::int32_t>(product) < 0 ? 0u - product : product);
}

const GachaConfig* GachasConfig::GetConfig(const std::string& id) const {
    const GachaConfig* chest = FindEntry(_configs, id, &GachaConfig::Id);
    if (!chest) engine::LogError("Unknown gacha id: {}", id);
    return chest;
}

}  // namespace configs
