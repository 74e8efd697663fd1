/*
 * Reads the ads game id from the platform settings under the key adsGameId.
 */
#include "services/ads/ads_constants.h"

#include "engine/platform/platform.h"
#include "engine/platform/settings.h"

namespace ads {

const std::string& AdsConstants::GameId() {
    return engine::Platform::Settings().Get("adsGameId");
}

}  // namespace ads
