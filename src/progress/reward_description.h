#pragma once

#include "frame/configs/config_base.h"
#include "ui/localization/locale_data.h"

namespace command_processor {

/// How one reward is shown.
class RewardDescription final {
public:
    RewardDescription(std::string name, configs::Icon iconSprite, localization::LocaleData countText,
                      bool isInfinite = false);
    RewardDescription(std::string name, AssetKey iconSpriteReference, localization::LocaleData countText,
                      bool isInfinite = false);

    const std::string& Name() const { return _name; }
    const localization::LocaleData& CountText() const { return _countText; }
    bool IsInfinite() const { return _isInfinite; }
    /// The ready icon, or else the referenced one, loaded. It costs no frame.
    Task<configs::Icon> GetIconSprite() const;

private:
    std::string _name;
    configs::Icon _iconSprite;
    AssetKey _iconSpriteReference;
    localization::LocaleData _countText;
    bool _isInfinite;
};

}  // namespace command_processor
