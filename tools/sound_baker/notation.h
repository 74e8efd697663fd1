#pragma once

#include <string>
#include <vector>

namespace sound_baker {

/// Pitches are counted in semitones, with A4 (440 Hz) at 69. Times are in bars.
struct Note {
    int Pitch = 0;
    double Start = 0;
    double Length = 0;
    float Strength = 1;
};

std::vector<std::string> SplitWords(const std::string& text);

/// Reads a name such as "F#4" or "Bb2".
int ParsePitch(const std::string& name);

/// The notes of one part of a section, which has a bar for each chord; `bars` repeat to fill it. Chord roots lie in
/// the octave from `lowest` up. docs/sound.md describes the notation.
std::vector<Note> ParsePart(const std::vector<std::string>& bars, const std::vector<std::string>& chords, int lowest);

}  // namespace sound_baker
