#pragma once

#include "progress/base_command.h"

namespace command_processor {

// Each grants exactly what `GachaConfig::CalculateReward` gave just before it.

/// Opens a chest for a video that has been watched.
class ClaimGachaForAdsCommand final : public BaseCommand {
public:
    explicit ClaimGachaForAdsCommand(std::string id) : _id(std::move(id)) {}

private:
    Preconditions GetPreconditionFuncs() const override;
    void ExecuteInternal() const override;

    std::string _id;
};

/// Opens a chest for its price in crystals.
class ClaimGachaForCrystalsCommand final : public BaseCommand {
public:
    explicit ClaimGachaForCrystalsCommand(std::string id) : _id(std::move(id)) {}

private:
    Preconditions GetPreconditionFuncs() const override;
    void ExecuteInternal() const override;

    std::string _id;
};

/// Opens a chest for one of its keys.
class ClaimGachaForKeysCommand final : public BaseCommand {
public:
    explicit ClaimGachaForKeysCommand(std::string id) : _id(std::move(id)) {}

private:
    Preconditions GetPreconditionFuncs() const override;
    void ExecuteInternal() const override;

    std::string _id;
};

}  // namespace command_processor
