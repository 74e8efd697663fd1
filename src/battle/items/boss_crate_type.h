#pragma once

#include "engine/core/fields.h"

namespace core {

enum class BossCrateType : int { Small, Medium, Big };
ENGINE_ENUM(BossCrateType, Small, Medium, Big)

struct BossCrateTypeExtensions final {
    /// Throws for a text that names none.
    static BossCrateType ToBossCrateType(std::string_view name) {
        return engine::ParseEnum<BossCrateType>(name).value();
    }
};

}  // namespace core
