#pragma once

#include "engine/scene/component.h"

namespace stramel {

/// Hosts routines that must outlast every screen and level.
class RoutineRunner final : public engine::Component {};

/// Makes the one runner when it is first needed.
class RoutineRunnerHolder final {
public:
    static engine::Ref<RoutineRunner> Runner();

private:
    engine::Ref<RoutineRunner> _runner;
};

}  // namespace stramel
