#pragma once

#include <vector>

#include "frame/manager.h"
#include "services/ads/ads_constants.h"
#include "services/ads/ads_loader.h"
#include "services/ads/ads_shower.h"

namespace managers {

/// The one place that talks to the provider of rewarded videos. A screen offers a video while `CanShowPlacement`
/// holds, awaits `Show`, and grants its reward only for `Complete`.
class RewardedAdsManager final : public engine::Object, public IManager {
public:
    /// Starts the provider, trying again until that works, and then loads the rewarded placement.
    RewardedAdsManager();

    bool IsInited() const { return _isInited; }
    bool IsLoadedPlacement(const std::string& placementId) const;
    bool CanShowPlacement(const std::string& placementId) const;

    /// Gives `Failed` at once, and reports nothing, when the placement cannot be shown.
    engine::Task<ads::AdsShower::Status> Show(std::string placementId, ads::AdsConstants::Source source);
    /// A placement is loaded once: after a failure it stays unavailable until `ReLoad`.
    engine::Task<> Load(const std::string& placement);
    engine::Task<> ReLoad(const std::string& placement);
    void Dispose() override {}

private:
    engine::Task<> Initialize();
    void InitializeAdsService();
    void OnInitializationComplete();
    void OnInitializationFailed(const engine::AdError& error);
    ads::AdsLoader* FindLoader(const std::string& placementId) const;

    bool _isInited = false;
    std::vector<engine::Owned<ads::AdsLoader>> _loaders;
    engine::Owned<ads::AdsShower> _shower;
};

}  // namespace managers
