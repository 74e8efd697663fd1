/*
 * Answers initialization and load requests with success through Platform::AnswerLater, and shows a
 * card in place of a video. Show starts a task that nobody awaits, so ShowCard turns exceptions
 * from playing into a call of Failed.
 */
#include "engine/platform/ads.h"

#include "engine/assets/assets.h"
#include "engine/platform/ad_card.h"
#include "engine/platform/platform.h"
#include "engine/scene/scene_object.h"
#include "engine/tasks/waits.h"

namespace engine {
namespace {

Task<AdEnding> PlayCard() {
    const ActiveScopeGuard scope(TaskScope::WholeRun());
    const Ref<SceneObject> card = Instantiate(Assets::Template(AdCard::TemplateKey));
    card->MakePersistent();
    return card->Get<AdCard>()->Play();
}

Task<> ShowCard(TaskScope, std::string placement, AdShowListener listener) {
    // Keeps even a failure to create the card out of the caller's frame.
    co_await NextFrame();
    AdEnding ending = AdEnding::Unknown;
    try {
        const Task<AdEnding> playing = PlayCard();
        // Reached only once the card exists, so a failure to create it is reported without a
        // start.
        listener.Started(placement);
        ending = co_await playing;
    } catch (const std::exception& error) {
        listener.Failed(placement, {"InternalError", error.what()});
        co_return;
    }
    // Outside the try block, so an exception from this callback cannot bring a Failed after Ended.
    listener.Ended(placement, ending);
}

}  // namespace

void StandInAds::Initialize(const std::string&, bool, Callback<> ready, Callback<const AdError&>) {
    Platform::AnswerLater(ready);
}

void StandInAds::Load(const std::string& placement, Callback<const std::string&> loaded,
                      Callback<const std::string&, const AdError&>) {
    Platform::AnswerLater([=] { loaded(placement); });
}

void StandInAds::Show(const std::string& placement, AdShowListener listener) {
    ShowCard(TaskScope::WholeRun(), placement, std::move(listener)).Forget();
}

}  // namespace engine
