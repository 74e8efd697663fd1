/*
 * Answers with the app name, platform and version from the shared constants, so these values are
 * the same for all instances of the provider.
 */
#include "services/analytics/qel_parameter_provider.h"

#include "frame/configs/constants.h"

namespace analytics {

std::string QelParameterProvider::AppName() const {
    return std::string(configs::Constants::AnalyticsAppName);
}

std::string QelParameterProvider::Platform() const {
    return std::string(configs::Constants::GetCurrentPlatformType());
}

std::string QelParameterProvider::Version() const {
    return configs::Constants::ClientVersion.ToString();
}

}  // namespace analytics
