#pragma once

#include "engine/core/fields.h"

namespace engine {
struct CrashReporterOptions;
}

/// What the crash reporter is told about this build and this device.
class RuntimeOptionsConfiguration final {
public:
    void Configure(engine::CrashReporterOptions& options) const;

private:
    bool _disableAnrIntegration = false;
    ENGINE_RECORD(RuntimeOptionsConfiguration, _disableAnrIntegration)
};
