#pragma once

#include "frame/prelude.h"

namespace core {

/// An entry of the older, purely timed form of level script.
class TimelineEventBase {
public:
    virtual ~TimelineEventBase() = default;
    virtual Task<> Execute() const = 0;

    ENGINE_RECORD(TimelineEventBase)
};

}  // namespace core
