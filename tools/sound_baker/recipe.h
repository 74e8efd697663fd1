#pragma once

#include <filesystem>
#include <vector>

#include "notation.h"
#include "synth.h"

namespace sound_baker {

/// One instrument's share of a piece of music.
struct Track {
    Instrument Voice;
    std::vector<Note> Notes;
    /// Loudness against the other tracks, in decibels.
    float Level = 0;
    float Pan = 0;
    float Reverb = 0;
    float Echo = 0;
};

/// How one clip is made: layers that sound once, tracks of notes, or both.
struct Recipe {
    /// Throws, naming the file and the place in it, on anything unknown or malformed.
    static Recipe Load(const std::filesystem::path& file, const std::filesystem::path& instrumentsFile);

    float Loudness = 0;
    bool Loop = false;
    float RoomSeconds = 0.6f;
    Instrument Layers;
    float Reverb = 0;
    std::vector<Track> Tracks;
    double BarSeconds = 0;
    double Bars = 0;
};

}  // namespace sound_baker
