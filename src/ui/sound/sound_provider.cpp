/*
 * Fetches a provider's table; lookups give null until the wait is over.
 */
#include "ui/sound/sound_provider.h"

#include "frame/engine/asset_helper.h"

namespace sound {

Task<> SoundProviderBase::LoadConfig() {
    _config = co_await helpers::AssetHelper::LoadAssetAsync<const SoundConfig>(GetConfigKey());
}

}  // namespace sound
