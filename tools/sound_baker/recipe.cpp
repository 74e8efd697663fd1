/*
 * Loads a recipe and its instruments from JSON and refuses whatever it does not understand. Each
 * object is read through Keys, which ticks off the keys that were used, and the Into helpers make
 * the callbacks that store values. Instruments are read first because tracks refer to them by
 * name. ReadScore then gathers tracks as staves, lets each section append notes to them, and
 * finally moves the tracks into the recipe.
 */
#include "recipe.h"

#include <fmt/format.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

namespace sound_baker {
namespace {

using Json = nlohmann::ordered_json;

/// Runs `read`, putting `place` in front of whatever goes wrong; nested calls spell out a path.
template <class Read>
auto Within(const std::string& place, Read read) {
    // A bad value deep in a file ends up as a message like "song.json: tracks: bass: pan: ...",
    // one prefix per nested call.
    try {
        return read();
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{}: {}", place, error.what()));
    }
}

/// The keys of a JSON object, with a check that none was left unread.
class Keys final {
public:
    // Asking for the object type throws if the JSON is anything else, so this also checks the
    // type. Only a reference is kept: the JSON must outlive the Keys.
    explicit Keys(const Json& object) : _object(object) {
        for (const auto& [key, value] : object.get_ref<const Json::object_t&>()) _unread.insert(key);
    }

    template <class Read>
    void Optional(const std::string& key, Read read) {
        // Erasing marks the key as read and also proves that it exists, which the const operator[]
        // requires. An absent key leaves the target at its default.
        if (_unread.erase(key)) Within(key, [&] { read(_object[key]); });
    }
    template <class Read>
    void Required(const std::string& key, Read read) {
        if (!_object.contains(key)) throw std::runtime_error(key + " is missing");
        Optional(key, read);
    }
    // Must come after the last read, as each key not yet asked for counts as unknown.
    void Finish() const {
        if (!_unread.empty()) throw std::runtime_error("unknown key " + *_unread.begin());
    }

private:
    const Json& _object;
    std::set<std::string> _unread;
};

// The callback holds a reference to `value`, so it must be used while that variable lives, as it
// is when passed straight to Keys.
template <class Value>
auto Into(Value& value) {
    return [&value](const Json& json) { json.get_to(value); };
}

/// Reads an array whose elements go to separate values.
template <class... Values>
auto IntoEach(Values&... values) {
    return [&values...](const Json& json) {
        if (json.size() != sizeof...(values))
            throw std::runtime_error(fmt::format("needs {} numbers", sizeof...(values)));
        // The comma fold runs from left to right, so elements reach the values in the order of the
        // arguments.
        size_t index = 0;
        (json.at(index++).get_to(values), ...);
    };
}

// Guards values that are later divided by, such as envelope times, tempo and resonance.
float Positive(const Json& json) {
    if (json.get<float>() <= 0) throw std::runtime_error("must be above 0");
    return json.get<float>();
}

template <class Value>
auto IntoPositive(Value& value) {
    return [&value](const Json& json) { value = Positive(json); };
}

// Takes an array of three numbers or a single one. A single number fills the first two fields
// alike and leaves the third at its default, which gives a constant value. All must be positive,
// because Sweep::At divides by them and raises their ratio to a power.
auto IntoSweep(std::optional<Sweep>& sweep) {
    return [&sweep](const Json& json) {
        sweep = json.is_array() ? Sweep{Positive(json.at(0)), Positive(json.at(1)), Positive(json.at(2))}
                                : Sweep{Positive(json), Positive(json)};
    };
}

template <class Value>
const Value& Named(const std::map<std::string, Value>& values, const std::string& name) {
    const auto found = values.find(name);
    if (found == values.end()) throw std::runtime_error("unknown name " + name);
    return found->second;
}

// Only the wave is required; other absent keys keep the defaults of Layer. A misspelt key is
// reported by Finish instead of being ignored.
Layer ReadLayer(const Json& json) {
    static const std::map<std::string, Wave> Waves = {{"sine", Wave::Sine},   {"triangle", Wave::Triangle},
                                                      {"saw", Wave::Saw},     {"square", Wave::Square},
                                                      {"noise", Wave::Noise}, {"string", Wave::String}};
    Layer layer;
    Keys keys(json);
    keys.Required("wave", [&](const Json& name) { layer.Shape = Named(Waves, name); });
    keys.Optional("pitch", IntoSweep(layer.Pitch));
    keys.Optional("ratio", IntoPositive(layer.Ratio));
    keys.Optional("detune", Into(layer.DetuneCents));
    keys.Optional("at", Into(layer.Start));
    keys.Optional("gain", Into(layer.Gain));
    keys.Optional("attack", IntoPositive(layer.Attack));
    keys.Optional("decay", IntoPositive(layer.Decay));
    keys.Optional("sustain", Into(layer.Sustain));
    keys.Optional("release", IntoPositive(layer.Release));
    keys.Optional("length", IntoPositive(layer.Length));
    keys.Optional("lowpass", IntoSweep(layer.LowPass));
    keys.Optional("bandpass", IntoSweep(layer.BandPass));
    keys.Optional("highpass", IntoSweep(layer.HighPass));
    keys.Optional("resonance", IntoPositive(layer.Resonance));
    keys.Optional("fm", IntoEach(layer.FmRatio, layer.FmIndex, layer.FmDecay));
    keys.Optional("vibrato", IntoEach(layer.Vibrato.Hertz, layer.Vibrato.Depth));
    keys.Optional("tremolo", IntoEach(layer.Tremolo.Hertz, layer.Tremolo.Depth));
    keys.Optional("drive", Into(layer.Drive));
    keys.Optional("repeat", IntoEach(layer.Repeats, layer.RepeatSeconds, layer.RepeatGain, layer.RepeatSemitones));
    keys.Finish();
    return layer;
}

Instrument ReadInstrument(const Json& json) {
    Instrument instrument;
    for (const Json& layer : json) {
        // The size before the push is the index of the layer being read, so errors name its
        // position counted from 0.
        instrument.push_back(Within(std::to_string(instrument.size()), [&] { return ReadLayer(layer); }));
    }
    return instrument;
}

// Reads an object into a map sorted by name, whatever the order in the file, and adds the name to
// errors from `read`.
template <class Read>
auto ReadByName(const Json& json, Read read) {
    std::map<std::string, decltype(read(json))> values;
    for (const auto& [name, value] : json.get_ref<const Json::object_t&>()) {
        values[name] = Within(name, [&] { return read(value); });
    }
    return values;
}

/// A track while its notes are being gathered.
struct Staff {
    Track Result;
    int Lowest = ParsePitch("C4");
};

// Gives a staff with its sound and mixing values but no notes yet; those come from the sections.
// An instrument name that was not loaded throws.
Staff ReadStaff(const Json& json, const std::map<std::string, Instrument>& instruments) {
    Staff staff;
    Keys keys(json);
    keys.Required("instrument", [&](const Json& name) { staff.Result.Voice = Named(instruments, name); });
    keys.Optional("lowest", [&](const Json& name) { staff.Lowest = ParsePitch(name); });
    keys.Optional("level", Into(staff.Result.Level));
    keys.Optional("pan", Into(staff.Result.Pan));
    keys.Optional("reverb", Into(staff.Result.Reverb));
    keys.Optional("echo", Into(staff.Result.Echo));
    keys.Finish();
    return staff;
}

using Bars = std::vector<std::string>;

/// Appends a section's notes to the staves and gives its length in bars.
double ReadSection(const Json& json, const std::map<std::string, Bars>& patterns, double firstBar,
                   std::map<std::string, Staff>& staves) {
    std::vector<std::string> chords;
    Keys keys(json);
    keys.Required("chords", [&](const Json& text) { chords = SplitWords(text); });
    // Each track name is a possible key of the section. A track that is not mentioned rests for
    // its whole length.
    for (auto& [name, staff] : staves) {
        keys.Optional(name, [&](const Json& part) {
            // A string names a shared pattern, an array holds the bars themselves.
            const Bars bars = part.is_string() ? Named(patterns, part) : part.get<Bars>();
            for (Note note : ParsePart(bars, chords, staff.Lowest)) {
                // ParsePart counts from the start of the section, so its notes are moved to where
                // the section lies in the piece.
                note.Start += firstBar;
                staff.Result.Notes.push_back(note);
            }
        });
    }
    // Names that match no track are still unread at this point, so a part for an unknown track is
    // an error.
    keys.Finish();
    return static_cast<double>(chords.size());
}

// The order matters: sections need the staves to write into and the patterns to look up.
void ReadScore(Keys& keys, const std::map<std::string, Instrument>& instruments, Recipe& recipe) {
    constexpr double BeatsPerBar = 4;
    std::map<std::string, Staff> staves;
    std::map<std::string, Bars> patterns;
    // Tempo 120 gives 4 * 60 / 120 = 2 seconds a bar.
    keys.Required("tempo", [&](const Json& tempo) { recipe.BarSeconds = BeatsPerBar * 60 / Positive(tempo); });
    keys.Required("tracks", [&](const Json& tracks) {
        staves = ReadByName(tracks, [&](const Json& track) { return ReadStaff(track, instruments); });
    });
    keys.Optional("patterns", Into(patterns));
    keys.Required("sections", [&](const Json& sections) {
        size_t index = 0;
        for (const Json& section : sections) {
            // The bars so far are the start of the next section: after one of 8 bars, a section of
            // 4 starts at 8 and brings the total to 12.
            recipe.Bars +=
                Within(std::to_string(index++), [&] { return ReadSection(section, patterns, recipe.Bars, staves); });
        }
    });
    // Tracks enter the recipe in the order of their names. The staves are spent afterwards.
    for (auto& [name, staff] : staves) recipe.Tracks.push_back(std::move(staff.Result));
}

}  // namespace

Recipe Recipe::Load(const std::filesystem::path& file, const std::filesystem::path& instrumentsFile) {
    // Instruments are parsed even for a recipe without tracks, so their file must be valid in
    // either case.
    const auto instruments = Within(
        instrumentsFile, [&] { return ReadByName(Json::parse(std::ifstream(instrumentsFile)), ReadInstrument); });
    return Within(file, [&] {
        const Json json = Json::parse(std::ifstream(file));
        Recipe recipe;
        Keys keys(json);
        keys.Required("loudness", Into(recipe.Loudness));
        keys.Optional("room", IntoPositive(recipe.RoomSeconds));
        keys.Optional("reverb", Into(recipe.Reverb));
        keys.Optional("layers", [&](const Json& layers) { recipe.Layers = ReadInstrument(layers); });
        // Looping is tied to tracks because the loop length comes from their bars and tempo.
        // Without tracks, "loop" or "tempo" is reported as an unknown key.
        if (json.contains("tracks")) {
            keys.Optional("loop", Into(recipe.Loop));
            ReadScore(keys, instruments, recipe);
        }
        keys.Finish();
        return recipe;
    });
}

}  // namespace sound_baker
