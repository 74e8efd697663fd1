#pragma once

#include "progress/base_command.h"

namespace command_processor {

/// Buys one of the bank's packs for its price in items.
class BuyBankItemCommand final : public BaseCommand {
public:
    explicit BuyBankItemCommand(std::string id) : _id(std::move(id)) {}

private:
    Preconditions GetPreconditionFuncs() const override;
    void ExecuteInternal() const override;

    std::string _id;
};

/// Takes the bank's bonus for nothing, once a day.
class ClaimFreeBankOffer final : public BaseCommand {
    Preconditions GetPreconditionFuncs() const override;
    void ExecuteInternal() const override;
};

/// Takes the bank's bonus for a video that has been watched.
class ApplyAdsBankOfferCommand final : public BaseCommand {
    Preconditions GetPreconditionFuncs() const override;
    void ExecuteInternal() const override;
};

/// Buys energy, even above the maximum.
class BuyEnergyCommand final : public BaseCommand {
    Preconditions GetPreconditionFuncs() const override;
    void ExecuteInternal() const override;
};

/// Grants energy for a video that has been watched.
class ClaimForAdsEnergyCommand final : public BaseCommand {
    Preconditions GetPreconditionFuncs() const override;
    void ExecuteInternal() const override;
};

}  // namespace command_processor
