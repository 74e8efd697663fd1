/*
 * Describes a bank offer in two layers: a base with id and icon, and a final type that adds the
 * price and the rewards. BankConfig owns the offers in one list, and a lookup scans it from the
 * front, so the first of two equal ids wins.
 */
#pragma once

#include "frame/configs/config_base.h"
#include "progress/price.h"

namespace configs {

class BankItemConfigBase {
public:
    const std::string& Id() const { return _id; }
    const configs::Icon& Icon() const { return _icon; }

private:
    std::string _id;
    configs::Icon _icon;
    ENGINE_RECORD(BankItemConfigBase, _id, _icon)
};

class BankItemConfig final : public BankItemConfigBase {
public:
    const command_processor::Price& Price() const { return _price; }
    const configs::Rewards& Rewards() const { return _rewards; }

private:
    command_processor::Price _price;
    configs::Rewards _rewards;
    ENGINE_FIELDS(BankItemConfig, BankItemConfigBase, _price, _rewards)
};

/// The bank's offers that are paid for with items.
class BankConfig final : public ConfigBase {
public:
    const std::vector<BankItemConfig>& BankItem() const { return _coins; }
    /// Null for an unknown offer.
    const BankItemConfig* GetBankItem(const std::string& id) const {
        // The result points into _coins, so it is valid only while this config lives.
        return FindEntry(_coins, id, &BankItemConfig::Id);
    }

private:
    std::vector<BankItemConfig> _coins;
    ENGINE_FIELDS(BankConfig, ConfigBase, _coins)
};

}  // namespace configs
