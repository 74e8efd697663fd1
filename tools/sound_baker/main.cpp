/*
 * Bakes one sound from the command line: loads the recipe with its instruments, mixes it and
 * writes the clip, returning 2 for wrong usage and 1 for a reported failure.
 */
#include <fmt/format.h>

#include "mixdown.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        fmt::print(stderr, "Usage: holdout-bake-sound INSTRUMENTS.json RECIPE.json CLIP.wav\n");
        return 2;
    }
    try {
        sound_baker::WriteWave(argv[3], sound_baker::Mixdown(sound_baker::Recipe::Load(argv[2], argv[1])));
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
