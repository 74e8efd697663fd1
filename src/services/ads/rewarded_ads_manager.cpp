/*
 * Starts the ads service, keeps a loader for each requested placement and runs one show at a time.
 * Construction starts Initialize, which waits for the service and then loads the rewarded
 * placement. Show publishes and reports the result, and a completed show replaces the loader with
 * a fresh one.
 */
#include "services/ads/rewarded_ads_manager.h"

#include "engine/platform/ads.h"
#include "engine/platform/platform.h"
#include "frame/events/global_event_manager.h"
#include "frame/prelude.h"
#include "services/analytics/analytics_helper.h"

namespace managers {
namespace {

using ads::AdsConstants;
using ads::AdsShower;

constexpr float RetrySeconds = 5;

}  // namespace

RewardedAdsManager::RewardedAdsManager() {
    Initialize().Forget();
}

bool RewardedAdsManager::IsLoadedPlacement(const std::string& placementId) const {
    // A placement that was never requested has no loader and counts as not loaded.
    const ads::AdsLoader* loader = FindLoader(placementId);
    return loader && loader->IsLoaded();
}

bool RewardedAdsManager::CanShowPlacement(const std::string& placementId) const {
    // A finished shower stays in _shower, so its Done state, not its absence, allows the next
    // show.
    return _isInited && IsLoadedPlacement(placementId) && (!_shower || _shower->Done());
}

// The id is taken by value because it is used again after the await, when a caller's string might
// be gone.
Task<AdsShower::Status> RewardedAdsManager::Show(std::string placementId, AdsConstants::Source source) {
    if (!CanShowPlacement(placementId)) co_return AdsShower::Status::Failed;
    // CanShowPlacement has made sure that the shower replaced here is absent or done.
    _shower = Make<AdsShower>(placementId);
    _shower->BelongTo(Scope());
    const AdsShower::Status result = co_await _shower->Show();
    events::GlobalEventManager::Publish(events::AdsShowCompleteEvent{result});
    if (result == AdsShower::Status::Complete) {
        // Not awaited, so the caller gets its result without waiting for the next video to load.
        ReLoad(AdsConstants::Rewarded_Android).Forget();
        analytics::AnalyticsHelper::AdShowSucceess(placementId, source);
    } else {
        analytics::AnalyticsHelper::AdShowFailed(placementId, source, result);
    }
    co_return result;
}

Task<> RewardedAdsManager::Load(const std::string& placement) {
    // An existing loader is kept even if it failed, and its Load then returns without a new
    // request.
    if (!FindLoader(placement)) _loaders.emplace_back(Make<ads::AdsLoader>(placement))->BelongTo(Scope());
    return FindLoader(placement)->Load();
}

Task<> RewardedAdsManager::ReLoad(const std::string& placement) {
    // Dropping the loader discards its final status; a new one starts from None and so asks the
    // provider again.
    std::erase_if(_loaders, [&](const auto& loader) { return loader->PlacementId() == placement; });
    return Load(placement);
}

Task<> RewardedAdsManager::Initialize() {
    InitializeAdsService();
    // The wait outlasts failed starts, since only success sets the flag. Destruction ends it too,
    // and then nothing is loaded.
    co_await engine::WaitUntil([this] { return _isInited || IsDestroyed(); });
    if (!IsDestroyed()) Load(AdsConstants::Rewarded_Android).Forget();
}

void RewardedAdsManager::InitializeAdsService() {
    engine::LogInfo("Starting the ads service");
    engine::Platform::Services().Ads->Initialize(AdsConstants::GameId(), AdsConstants::TestMode,
                                                 {this, &RewardedAdsManager::OnInitializationComplete},
                                                 {this, &RewardedAdsManager::OnInitializationFailed});
}

void RewardedAdsManager::OnInitializationComplete() {
    _isInited = true;
    engine::LogInfo("The ads service has started");
}

void RewardedAdsManager::OnInitializationFailed(const engine::AdError& error) {
    _isInited = false;
    engine::LogWarning("The ads service did not start: {} - {}", error.Kind, error.Message);
    // Each failure schedules one more attempt, which reports back to the same two callbacks, so
    // attempts go on until one succeeds.
    engine::CallAfter(RetrySeconds, {this, &RewardedAdsManager::InitializeAdsService}).Forget();
}

ads::AdsLoader* RewardedAdsManager::FindLoader(const std::string& placementId) const {
    const auto found =
        std::ranges::find_if(_loaders, [&](const auto& loader) { return loader->PlacementId() == placementId; });
    return found == _loaders.end() ? nullptr : found->Get();
}

}  // namespace managers
