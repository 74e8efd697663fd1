#pragma once

#include <memory>

#include "engine/core/fields.h"
#include "progress/item_change_reason.h"

namespace pp {
class PlayerProgress;
}

namespace command_processor {

class RewardDescription;

/// `Short` leaves the hours out of a duration that has none.
enum class RewardDescriptionType : int { Common, Short };

/// Something that a command grants, and that a screen can show beforehand.
class RewardBase {
public:
    virtual ~RewardBase() = default;

    virtual std::shared_ptr<RewardBase> Clone() const = 0;
    virtual RewardDescription GetDescription(RewardDescriptionType descriptionType) const = 0;
    virtual void Apply(pp::PlayerProgress& playerProgress, helpers::ItemChangeReason itemChangeReason) const = 0;

    ENGINE_RECORD(RewardBase)
};

}  // namespace command_processor
