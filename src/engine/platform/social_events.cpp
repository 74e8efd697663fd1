/*
 * Sets the shared flag in a later answer, before calling back, so `finished` already finds
 * IsInitialized() true.
 */
#include "engine/platform/social_events.h"

#include "engine/platform/platform.h"

namespace engine {

void StandInSocialEvents::Initialize(Callback<> finished, Callback<bool>) {
    Platform::AnswerLater([initialized = _initialized, finished] {
        *initialized = true;
        finished();
    });
}

}  // namespace engine
