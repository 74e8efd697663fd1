/*
 * Holds what a screen needs to show a reward, with the icon given either as a ready sprite or as a
 * reference to load. The constructor used decides which of the two is set, and GetIconSprite hides
 * the difference behind one task.
 */
#include "progress/reward_description.h"

#include "engine/render/sprite.h"
#include "frame/engine/asset_helper.h"

namespace command_processor {

using localization::LocaleData;

namespace {

// The icon is taken by value so that the coroutine keeps its own copy and does not depend on the
// description.
Task<configs::Icon> Ready(TaskScope, configs::Icon icon) {
    co_return icon;
}

}  // namespace

RewardDescription::RewardDescription(std::string name, configs::Icon iconSprite, LocaleData countText, bool isInfinite)
    : _name(std::move(name)),
      _iconSprite(std::move(iconSprite)),
      _countText(std::move(countText)),
      _isInfinite(isInfinite) {}

RewardDescription::RewardDescription(std::string name, AssetKey iconSpriteReference, LocaleData countText,
                                     bool isInfinite)
    : _name(std::move(name)),
      _iconSpriteReference(std::move(iconSpriteReference)),
      _countText(std::move(countText)),
      _isInfinite(isInfinite) {}

Task<configs::Icon> RewardDescription::GetIconSprite() const {
    // An empty reference means that the first constructor was used, so the stored icon is returned
    // without loading.
    if (!_iconSpriteReference) return Ready(TaskScope::Active(), _iconSprite);
    return helpers::AssetHelper::LoadAssetAsyncByRef<const engine::Sprite>(_iconSpriteReference);
}

}  // namespace command_processor
