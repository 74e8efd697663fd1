#pragma once

#include "frame/engine/pooling_manager.h"

namespace core {

/// The level's pools. Those of the common effects are filled before play starts.
class CorePoolingManager final : public pooling::PoolingManager {
public:
    engine::Task<> Initialize() override;
};

}  // namespace core
