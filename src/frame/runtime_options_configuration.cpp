/*
 * Fills in the crash reporter's options from the build's version, the device id and fixed values.
 */
#include "frame/runtime_options_configuration.h"

#include "engine/core/build_info.h"
#include "engine/platform/crash_reporter.h"
#include "frame/configs/constants.h"
#include "frame/services/device_helper.h"

void RuntimeOptionsConfiguration::Configure(engine::CrashReporterOptions& options) const {
    options.Release = fmt::format("{0}@{1}.{2}", "Holdout", engine::build_info::Version,
                                  configs::Constants::Instance().BundleVersionCode);
    options.UserId = helpers::DeviceHelper::GetDeviceId();
    options.Environment = "production";
    options.TraceSampleRate = 0.25;
    // Otherwise the caller's value of DetectHangs stays.
    if (_disableAnrIntegration) options.DetectHangs = false;
}
