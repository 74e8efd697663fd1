/*
 * Asks the ads provider for one placement's video and lets callers await the answer. The status
 * goes from None to Loading and then to Succeed or Failed, set by the provider's callbacks.
 */
#include "services/ads/ads_loader.h"

#include "engine/platform/ads.h"
#include "engine/platform/platform.h"
#include "engine/tasks/waits.h"
#include "frame/events/global_event_manager.h"

namespace ads {

engine::Task<> AdsLoader::Load() {
    // Later callers skip the request and share the wait, or return at once if it is over.
    if (_status == Status::None) {
        _status = Status::Loading;
        const auto onFailed = [this](const std::string& placementId, const engine::AdError&) {
            if (placementId == _placementId) _status = Status::Failed;
        };
        engine::Platform::Services().Ads->Load(_placementId, {this, &AdsLoader::OnLoaded}, {this, onFailed});
    }
    // A loader that was replaced meanwhile hears no answer.
    if (!Done()) co_await engine::WaitUntil([this] { return Done() || IsDestroyed(); });
}

void AdsLoader::OnLoaded(const std::string& placementId) {
    if (placementId != _placementId) return;
    _status = Status::Succeed;
    // Published after the status is set, so a handler that checks IsLoaded sees true.
    events::GlobalEventManager::Publish(events::AdsPlacementLoadedEvent{placementId});
}

}  // namespace ads
