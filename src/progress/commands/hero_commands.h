#pragma once

#include "frame/configs/hero_id.h"
#include "progress/base_command.h"
#include "progress/price.h"

namespace command_processor {

/// Raises a hero's level within its grade, for the price that the caller names.
class HeroLevelUpCommand final : public BaseCommand {
public:
    HeroLevelUpCommand(configs::HeroId heroId, CompoundPrice price, int levelsCount)
        : _heroId(heroId), _price(std::move(price)), _levelsCount(levelsCount) {}

private:
    Preconditions GetPreconditionFuncs() const override;
    void ExecuteInternal() const override;

    configs::HeroId _heroId;
    CompoundPrice _price;
    int _levelsCount;
};

/// Takes a hero from the last level of its grade to the first of the next.
class HeroGradeUpCommand final : public BaseCommand {
public:
    HeroGradeUpCommand(configs::HeroId heroId, CompoundPrice price) : _heroId(heroId), _price(std::move(price)) {}

private:
    Preconditions GetPreconditionFuncs() const override;
    void ExecuteInternal() const override;

    configs::HeroId _heroId;
    CompoundPrice _price;
};

/// Unlocks a hero for its configured price.
class PurchaseUnlockHeroCommand final : public BaseCommand {
public:
    explicit PurchaseUnlockHeroCommand(configs::HeroId heroId);

private:
    Preconditions GetPreconditionFuncs() const override;
    void ExecuteInternal() const override;

    configs::HeroId _heroId;
    CompoundPrice _price;
};

/// Chooses the hero who goes into the next level.
class SelectHeroCommand final : public BaseCommand {
public:
    explicit SelectHeroCommand(configs::HeroId heroId) : _heroId(heroId) {}

private:
    Preconditions GetPreconditionFuncs() const override;
    void ExecuteInternal() const override;

    configs::HeroId _heroId;
};

/// Pays for a new offer of skills in the running level.
class ChangeSkillsCommand final : public BaseCommand {
public:
    explicit ChangeSkillsCommand(Price price) : _price(price) {}

private:
    Preconditions GetPreconditionFuncs() const override;
    void ExecuteInternal() const override;

    Price _price;
};

}  // namespace command_processor
