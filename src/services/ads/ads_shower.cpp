/*
 * Shows one video and turns the provider's callbacks into a status that the awaiting caller
 * receives. Show waits until OnEnded or OnFailed moves the status past Showing.
 */
#include "services/ads/ads_shower.h"

#include "engine/core/log.h"
#include "engine/platform/ads.h"
#include "engine/platform/platform.h"
#include "engine/tasks/waits.h"

namespace ads {

engine::Task<AdsShower::Status> AdsShower::Show() {
    // Set before the provider is called, so an answer given during that call is not overwritten.
    _status = Status::Showing;
    engine::Platform::Services().Ads->Show(
        _placementId, {.Ended = {this, &AdsShower::OnEnded}, .Failed = {this, &AdsShower::OnFailed}});
    co_await engine::WaitUntil([this] { return Done(); });
    co_return _status;
}

void AdsShower::OnEnded(const std::string& placementId, engine::AdEnding ending) {
    engine::LogInfo("Ad {} ended: {}", placementId, engine::EnumName(ending));
    // Any ending other than Completed or Skipped counts as Failed.
    _status = ending == engine::AdEnding::Completed ? Status::Complete
              : ending == engine::AdEnding::Skipped ? Status::Cancelled
                                                    : Status::Failed;
}

void AdsShower::OnFailed(const std::string& placementId, const engine::AdError& error) {
    engine::LogWarning("Error showing Ad Unit {}: {} - {}", placementId, error.Kind, error.Message);
    _status = Status::Failed;
}

}  // namespace ads
