#pragma once

#include "engine/core/fields.h"

namespace core {

enum class EnemyStatType : int { HealthMax, Attack, Defence };
ENGINE_ENUM(EnemyStatType, HealthMax, Attack, Defence)

struct EnemyStatTypeExtensions final {
    /// Throws for anything but a stat's exact name.
    static EnemyStatType ToEnemyStatType(std::string_view name) {
        return engine::ParseEnum<EnemyStatType>(name).value();
    }
};

}  // namespace core
