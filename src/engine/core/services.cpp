/*
 * Holds a release callback for each service made, and runs them newest first.
 */
#include "engine/core/services.h"

#include <vector>

namespace engine {
namespace {
constinit std::vector<std::function<void()>> releases;
}

void detail::AtServicesEnd(std::function<void()> release) {
    releases.push_back(std::move(release));
}

void ReleaseServices() {
    while (!releases.empty()) {
        // It leaves the list before it runs, since a release may make another service, which this
        // loop then releases too.
        const auto release = std::move(releases.back());
        releases.pop_back();
        release();
    }
}

}  // namespace engine
