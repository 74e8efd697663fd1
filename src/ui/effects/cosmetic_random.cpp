/*
 * Stretches a uniform draw between 0 and 1 over the range asked for: 0.25 between 2 and 6 gives 3.
 */
#include "ui/effects/cosmetic_random.h"

#include <random>

#include "engine/core/global_random.h"
#include "engine/core/services.h"

namespace ui {
namespace {

struct CosmeticSource {
    // Seeded with the global generator's state, not with a number drawn from it.
    std::mt19937_64 Generator{engine::GlobalRandom::GetState()};
};

}  // namespace

float CosmeticRandom(float min, float max) {
    return engine::LerpUnclamped(min, max,
                                 std::uniform_real_distribution<float>()(engine::Service<CosmeticSource>().Generator));
}

}  // namespace ui
