#pragma once

#include "engine/core/fields.h"

namespace command_processor {

/// Something that a command grants.
class RewardBase {
public:
    virtual ~RewardBase() = default;

    ENGINE_RECORD(RewardBase)
};

}  // namespace command_processor
