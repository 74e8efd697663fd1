/*
 * Replaces the whole table with the given entries; when a key occurs twice, the later text wins.
 */
#include "ui/localization/localization_data.h"

#include "engine/core/register.h"

namespace localization {

ENGINE_REGISTER(LocalizationData)

void LocalizationData::SetEntries(std::span<const Entry> entries) {
    _entries.clear();
    for (const Entry& entry : entries) _entries[entry.TextKey] = entry.Text;
}

}  // namespace localization
