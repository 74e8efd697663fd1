#pragma once

#include "frame/configs/config_base.h"
#include "frame/configs/hero_id.h"
#include "progress/base_command.h"

namespace command_processor {

/// Opens the idle mode, once the player has come far enough on the map.
class SetIdleWelcomeSeenCommand final : public BaseCommand {
    Preconditions GetPreconditionFuncs() const override;
    void ExecuteInternal() const override;
};

/// Seats a hero on the vehicle. The first one starts the production.
class AssignIdleHeroCommand final : public BaseCommand {
public:
    explicit AssignIdleHeroCommand(configs::HeroId heroId) : _heroId(heroId) {}

private:
    Preconditions GetPreconditionFuncs() const override;
    void ExecuteInternal() const override;

    configs::HeroId _heroId;
};

/// Takes a hero off the vehicle, unless it is the last.
class UnassignIdleHeroCommand final : public BaseCommand {
public:
    explicit UnassignIdleHeroCommand(configs::HeroId heroId) : _heroId(heroId) {}

private:
    Preconditions GetPreconditionFuncs() const override;
    void ExecuteInternal() const override;

    configs::HeroId _heroId;
};

/// Brings the storage up to date.
class StoreProducedIdleItemsCommand final : public BaseCommand {
    void ExecuteInternal() const override;
};

/// Grants the rewards, empties the storage and starts a new period. Store first, or what was produced since is lost.
class TakeStoredIdleItemsCommand final : public BaseCommand {
public:
    explicit TakeStoredIdleItemsCommand(configs::Rewards rewards) : _rewards(std::move(rewards)) {}

private:
    Preconditions GetPreconditionFuncs() const override;
    void ExecuteInternal() const override;

    configs::Rewards _rewards;
};

/// Grants a batch of production at once, for energy.
class IdleQuickEarningsCommand final : public BaseCommand {
public:
    explicit IdleQuickEarningsCommand(configs::Rewards rewards) : _rewards(std::move(rewards)) {}

private:
    Preconditions GetPreconditionFuncs() const override;
    void ExecuteInternal() const override;

    configs::Rewards _rewards;
};

/// Buys the next idle level. What was produced until now is credited at the old rates.
class UpgradeIdleCommand final : public BaseCommand {
    Preconditions GetPreconditionFuncs() const override;
    void ExecuteInternal() const override;
};

}  // namespace command_processor
