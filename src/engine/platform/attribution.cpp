#include "engine/platform/attribution.h"

#include "engine/platform/platform.h"

namespace engine {

// All zeros is what a phone reports for a user who does not want to be tracked.
void StandInAttribution::RequestAdvertisingId(Callback<const std::string&> answer) {
    Platform::AnswerLater([answer] { answer("00000000-0000-0000-0000-000000000000"); });
}

}  // namespace engine
