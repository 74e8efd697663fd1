#pragma once

#include <cstdint>

#include "frame/configs/config_base.h"
#include "frame/configs/item_id.h"

namespace configs {

/// One of the sets that a chest may hold.
class GachaReward final {
public:
    float Weight() const { return _weight; }
    const configs::Rewards& Rewards() const { return _rewards; }

private:
    float _weight = 0.f;
    configs::Rewards _rewards;
    ENGINE_RECORD(GachaReward, _weight, _rewards)
};

/// A chest of the bank, opened for a key, for crystals or for a video.
class GachaConfig final {
public:
    const std::string& Id() const { return _id; }
    const std::string& Name() const { return _name; }
    ItemId KeyItemId() const { return _keyItemId; }
    int PriceInCrystals() const { return _priceInCrystals; }
    const std::vector<GachaReward>& RewardsWeighted() const { return _rewardsWeighted; }
    const configs::Icon& Icon() const { return _icon; }
    const configs::Icon& IconOpen() const { return _iconOpen; }
    int AdViewsCountPerDay() const { return _adViewsCountPerDay; }

    /// The set that the next claim grants. It follows from the saved game alone, so reloading cannot change it.
    const Rewards& CalculateReward() const;
    /// The seed of a player's draw; claims count from 1.
    static std::int32_t DrawSeed(const std::string& userId, std::uint32_t claim);

private:
    std::string _id;
    std::string _name;
    ItemId _keyItemId{};
    int _priceInCrystals = 0;
    std::vector<GachaReward> _rewardsWeighted;
    configs::Icon _icon;
    configs::Icon _iconOpen;
    int _adViewsCountPerDay = 0;
    ENGINE_RECORD(GachaConfig, _id, _name, _keyItemId, _priceInCrystals, _rewardsWeighted, _icon, _iconOpen,
                  _adViewsCountPerDay)
};

/// The chests, in the order in which the bank shows them.
class GachasConfig final : public ConfigBase {
public:
    /// Logs an error and gives null for an unknown id.
    const GachaConfig* GetConfig(const std::string& id) const;
    bool GachaIdValid(const std::string& id) const { return FindEntry(_configs, id, &GachaConfig::Id) != nullptr; }
    const std::vector<GachaConfig>& GetAll() const { return _configs; }

private:
    std::vector<GachaConfig> _configs;
    ENGINE_FIELDS(GachasConfig, ConfigBase, _configs)
};

}  // namespace configs
