/*
 * Turns the text notation of music into timed notes. ParsePart walks the chords bar by bar, splits
 * the matching bar text into equal steps and has PitchesOf translate each word, either relative to
 * the chord or as a plain note name. Anything it cannot read throws with the offending text
 * quoted.
 */
#include "notation.h"

#include <array>
#include <iterator>
#include <map>
#include <sstream>
#include <stdexcept>

namespace sound_baker {
namespace {

constexpr int Octave = 12;
constexpr float SoftStrength = 0.45f;

/// Takes a letter and its sharp or flat off the front of `text`, and gives the semitones above C.
int TakePitchClass(std::string& text) {
    // The index in this string is the semitone, with blanks for the black keys: F is at 5, A at 9.
    constexpr std::string_view Scale = "C D EF G A B";
    const size_t natural = text.empty() ? Scale.npos : Scale.find(text[0]);
    if (natural == Scale.npos) throw std::runtime_error("'" + text + "' is no note or chord");
    // For a single letter text[1] is the terminating null, hence no accidental. Cb gives -1, which
    // lands in the octave below.
    const int accidental = text[1] == '#' ? 1 : text[1] == 'b' ? -1 : 0;
    text.erase(0, accidental == 0 ? 1 : 2);
    return static_cast<int>(natural) + accidental;
}

// Moves a pitch by octaves into the twelve semitones from `lowest` up. The second addition is for
// negative remainders: A (9) with lowest 60 leaves -3, then 9, and so becomes 69.
int FoldAbove(int pitch, int lowest) {
    return lowest + ((pitch - lowest) % Octave + Octave) % Octave;
}

/// Root, third and fifth.
std::array<int, 3> ParseChord(const std::string& name, int lowest) {
    std::string kind = name;
    const int root = FoldAbove(TakePitchClass(kind), lowest);
    if (kind != "" && kind != "m") throw std::runtime_error("'" + name + "' is no major or minor chord");
    return {root, root + (kind == "m" ? 3 : 4), root + 7};
}

std::vector<int> PitchesOf(const std::string& word, const std::array<int, 3>& chord, int lowest) {
    static const std::map<std::string, int> Degrees = {{"1", 0}, {"3", 1}, {"5", 2}, {"8", 3}, {"10", 4}, {"12", 5}};
    if (word == "x" || word == "o") return {lowest};
    // Third and fifth are folded down beside the root: Am above 60 is 69, 72, 76 and sounds as 69,
    // 60, 64.
    if (word == "c") return {chord[0], FoldAbove(chord[1], lowest), FoldAbove(chord[2], lowest)};
    if (word == "p") return {chord[0], chord[2]};
    if (const auto degree = Degrees.find(word); degree != Degrees.end()) {
        // The table counts chord tones upwards, three to an octave: "10" is 4, so the third (4 % 3
        // = 1) raised by one octave (4 / 3 = 1).
        return {chord[degree->second % 3] + degree->second / 3 * Octave};
    }
    return {ParsePitch(word)};
}

}  // namespace

std::vector<std::string> SplitWords(const std::string& text) {
    std::istringstream words(text);
    return {std::istream_iterator<std::string>(words), {}};
}

int ParsePitch(const std::string& name) {
    std::string octave = name;
    const int pitchClass = TakePitchClass(octave);
    if (octave.size() != 1 || octave[0] < '0' || octave[0] > '8') throw std::runtime_error("'" + name + "' is no note");
    // A4 is 9 + 5 * 12 = 69.
    return pitchClass + (octave[0] - '0' + 1) * Octave;
}

std::vector<Note> ParsePart(const std::vector<std::string>& bars, const std::vector<std::string>& chords, int lowest) {
    if (bars.empty() || chords.size() % bars.size() != 0) throw std::runtime_error("the bars do not fill the section");
    std::vector<Note> notes;
    // Notes from this index on are still held. A new note or "." moves it to the end of the list,
    // while "-" leaves it, even across a bar line. "C4 - . E4" yields a C4 of length 0.5 and an E4
    // of 0.25 starting at 0.75.
    size_t firstSounding = 0;
    for (size_t bar = 0; bar < chords.size(); ++bar) {
        const auto chord = ParseChord(chords[bar], lowest);
        const std::string& text = bars[bar % bars.size()];
        const auto words = SplitWords(text);
        if (words.empty() || 48 % words.size() != 0) throw std::runtime_error("'" + text + "' is no whole bar");
        const double step = 1.0 / static_cast<double>(words.size());
        // Starting afresh from the bar number keeps rounding errors of the steps from adding up
        // over bars.
        double time = static_cast<double>(bar);
        for (const std::string& word : words) {
            if (word != "-") firstSounding = notes.size();
            if (word != "-" && word != ".") {
                const float strength = word == "o" ? SoftStrength : 1;
                for (const int pitch : PitchesOf(word, chord, lowest)) notes.push_back({pitch, time, 0, strength});
            }
            for (size_t i = firstSounding; i < notes.size(); ++i) notes[i].Length += step;
            time += step;
        }
    }
    return notes;
}

}  // namespace sound_baker
