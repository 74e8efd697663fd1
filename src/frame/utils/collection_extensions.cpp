/*
 * Draws the list indices for random picks from the engine's global generator.
 */
#include "frame/utils/collection_extensions.h"

#include "engine/core/global_random.h"

namespace utils {

using engine::GlobalRandom;

size_t ListExtensions::RandomIndex(size_t count) {
    return static_cast<size_t>(GlobalRandom::Range(0, static_cast<int>(count)));
}

size_t ListExtensions::SeededIndex(size_t count, int seed) {
    // Saved before reseeding and restored after the draw, so later global draws continue as
    // before.
    const GlobalRandom::State saved = GlobalRandom::GetState();
    GlobalRandom::Seed(static_cast<std::uint64_t>(seed));
    const size_t index = RandomIndex(count);
    GlobalRandom::SetState(saved);
    return index;
}

}  // namespace utils
