/*
 * Defines the concrete rewards as small value objects behind the common base. A command or config
 * holds them through base pointers, shows them with GetDescription and grants them with Apply.
 * Both are const, as are the getters, so one object can be shown and applied repeatedly without
 * wearing out. Clone makes a copy of the real kind even when the caller knows only the base.
 */
#pragma once

#include "frame/configs/hero_id.h"
#include "frame/configs/item_id.h"
#include "progress/reward_base.h"

namespace command_processor {

/// Some number of an item. A negative count is a payment.
class RewardItem final : public RewardBase {
public:
    RewardItem() = default;
    RewardItem(configs::ItemId itemId, int count) : _itemId(itemId), _count(count) {}

    // Inside the class the bare name ItemId means this method, so the type has to be written with
    // its namespace.
    configs::ItemId ItemId() const { return _itemId; }
    // Signed, because ApplyPayment builds rewards with negated counts.
    int Count() const { return _count; }

    // The copy has its own id and count and shares nothing changeable with the original.
    std::shared_ptr<RewardBase> Clone() const override { return std::make_shared<RewardItem>(*this); }
    RewardDescription GetDescription(RewardDescriptionType descriptionType) const override;
    void Apply(pp::PlayerProgress& playerProgress, helpers::ItemChangeReason itemChangeReason) const override;

private:
    configs::ItemId _itemId{};
    int _count = 0;
    ENGINE_FIELDS(RewardItem, RewardBase, _itemId, _count)
};

/// Energy, which may go above the maximum.
class RewardEnergy final : public RewardBase {
public:
    RewardEnergy() = default;
    // Explicit, so that a plain number is not silently taken for energy.
    explicit RewardEnergy(int count) : _count(count) {}

    int Count() const { return _count; }

    std::shared_ptr<RewardBase> Clone() const override { return std::make_shared<RewardEnergy>(*this); }
    RewardDescription GetDescription(RewardDescriptionType descriptionType) const override;
    void Apply(pp::PlayerProgress& playerProgress, helpers::ItemChangeReason itemChangeReason) const override;

private:
    int _count = 0;
    ENGINE_FIELDS(RewardEnergy, RewardBase, _count)
};

/// A stretch of time in which paying with an item costs nothing.
class RewardInfiniteItem final : public RewardBase {
public:
    RewardInfiniteItem() = default;
    // The duration is a length in seconds, not a moment. It starts to run when the reward is
    // applied, or is added to the end of a period that is still running.
    RewardInfiniteItem(configs::ItemId itemId, int durationSec) : _itemId(itemId), _durationSec(durationSec) {}

    configs::ItemId ItemId() const { return _itemId; }
    int DurationSec() const { return _durationSec; }

    std::shared_ptr<RewardBase> Clone() const override { return std::make_shared<RewardInfiniteItem>(*this); }
    RewardDescription GetDescription(RewardDescriptionType descriptionType) const override;
    void Apply(pp::PlayerProgress& playerProgress, helpers::ItemChangeReason itemChangeReason) const override;

private:
    configs::ItemId _itemId{};
    int _durationSec = 0;
    ENGINE_FIELDS(RewardInfiniteItem, RewardBase, _itemId, _durationSec)
};

/// A hero, without its unlock price.
class RewardHeroUnlock final : public RewardBase {
public:
    RewardHeroUnlock() = default;
    explicit RewardHeroUnlock(configs::HeroId heroId) : _heroId(heroId) {}

    // As with ItemId above, this method hides the type's bare name within the class.
    configs::HeroId HeroId() const { return _heroId; }

    std::shared_ptr<RewardBase> Clone() const override { return std::make_shared<RewardHeroUnlock>(*this); }
    RewardDescription GetDescription(RewardDescriptionType descriptionType) const override;
    // The reason is part of the common signature, but unlocking does not use it.
    void Apply(pp::PlayerProgress& playerProgress, helpers::ItemChangeReason itemChangeReason) const override;

private:
    configs::HeroId _heroId{};
    ENGINE_FIELDS(RewardHeroUnlock, RewardBase, _heroId)
};

}  // namespace command_processor
