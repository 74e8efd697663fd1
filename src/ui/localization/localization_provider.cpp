/*
 * Loads the table of one language from an asset and lays it over the texts already held; the
 * subclasses supply the asset key.
 */
#include "ui/localization/localization_provider.h"

#include "frame/engine/asset_helper.h"
#include "ui/localization/localization_data.h"

namespace localization {

Task<> LocalizationProviderBase::SetLanguage(Language language) {
    // The old texts stay readable during the load, for `_data` is touched only after it.
    const auto table = co_await helpers::AssetHelper::LoadAssetAsync<const LocalizationData>(GetConfigKey(language));
    for (const auto& [key, text] : table->Entries()) _data[key] = text;
}

const std::string* LocalizationProviderBase::GetText(const std::string& key) const {
    const auto found = _data.find(key);
    // Points into the table, so a later load can change the text behind it; copy it to keep it.
    return found == _data.end() ? nullptr : &found->second;
}

std::string LocalizationProviderClient::GetConfigKey(Language language) const {
    return fmt::format("{}/{}", KEY_PREFIX_LOCALIZATIONS, engine::EnumName(language));
}

std::string LocalizationProviderCore::GetConfigKey(Language language) const {
    return fmt::format("{}/{}/{}", Id(), KEY_PREFIX_LOCALIZATIONS, engine::EnumName(language));
}

}  // namespace localization
