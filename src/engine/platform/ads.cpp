#include "engine/platform/ads.h"

#include "engine/platform/platform.h"

namespace engine {

void StandInAds::Initialize(const std::string&, bool, Callback<> ready, Callback<const AdError&>) {
    Platform::AnswerLater(ready);
}

void StandInAds::Load(const std::string& placement, Callback<const std::string&> loaded,
                      Callback<const std::string&, const AdError&>) {
    Platform::AnswerLater([=] { loaded(placement); });
}

void StandInAds::Show(const std::string& placement, AdShowListener listener) {
    Platform::AnswerLater([=] { listener.Failed(placement, {"NotReady", "There is no card to show"}); });
}

}  // namespace engine
