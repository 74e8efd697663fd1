/*
 * Plays real clips through a silent device whose time moves when a test calls Update, then judges
 * the samples in LastMix. Emitters live in the fixture's world and reach the device through Play
 * and PlayOneShot, while the streaming test starts voices on the device directly. Since each
 * Update replaces the last mix, a test that needs a longer stretch has to collect the pieces
 * itself.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "engine/assets/load_asset.h"
#include "engine/audio/sound_clip.h"
#include "engine/audio/sound_emitter.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

class SoundTest : public testing::Test {
protected:
    static std::shared_ptr<SoundClip> Clip(const std::string& name) { return LoadAsset<SoundClip>("Sounds/" + name); }
    static Ref<SoundEmitter> NewEmitter() { return SceneObject::Create("Speaker")->Add<SoundEmitter>(); }

    static std::vector<std::string> AllKeys() {
        std::vector<std::string> keys = Assets::Keys("Sounds/");
        std::erase(keys, "Sounds/Instruments");
        return keys;
    }

    // Moves time forward, so successive calls measure successive stretches of sound. An empty mix
    // counts as silence.
    float PeakOfNext(float seconds) {
        _device.Update(seconds);
        float peak = 0;
        for (const float sample : _device.LastMix()) peak = std::max(peak, std::abs(sample));
        return peak;
    }

    // Declared before the world, so it is destroyed after it and outlives the emitters there.
    AudioDevice _device{AudioDevice::Output::Silent};
    World _world;
};

TEST_F(SoundTest, PitchShortensAClipAndALoopOutlastsIt) {
    const auto emitter = NewEmitter();
    emitter->SetClip(Clip("Bomb"));
    const float seconds = emitter->Clip()->Seconds();
    // Calls Play first and then waits for a share of the clip's unpitched length.
    const auto playsAfter = [&](float share) {
        emitter->Play();
        _device.Update(seconds * share);
        return emitter->IsPlaying();
    };
    EXPECT_TRUE(playsAfter(0.9f));
    // Had the first run continued, 0.9 + 0.9 = 1.8 lengths would have passed and the clip would be
    // over.
    EXPECT_TRUE(playsAfter(0.9f)) << "playing again starts from the beginning";
    EXPECT_FALSE(playsAfter(1.1f));
    emitter->SetPitch(2);
    // Pitch 2 halves the duration, so the clip ends at 0.5 of its length, before 0.6.
    EXPECT_FALSE(playsAfter(0.6f));
    emitter->SetLoop(true);
    EXPECT_TRUE(playsAfter(3));
    emitter->Node().SetActive(false);
    EXPECT_FALSE(emitter->IsPlaying());
}

TEST_F(SoundTest, OneShotsOverlapAndFollowVolumeAndMute) {
    const auto emitter = NewEmitter();
    // Copies started together have the same waveform and add up sample by sample, so the peak
    // grows with their number.
    const auto peakOf = [&](int copies) {
        for (int i = 0; i < copies; ++i) emitter->PlayOneShot(Clip("GemPickUp"));
        return PeakOfNext(1);
    };
    const float single = peakOf(1);
    EXPECT_GT(single, 0.02f);
    EXPECT_NEAR(peakOf(3) / single, 3, 0.1);
    // Of 50 requests no more than MaxOneShots may sound together.
    EXPECT_NEAR(peakOf(50) / single, SoundEmitter::MaxOneShots, 0.1);
    emitter->SetVolume(0.5f);
    EXPECT_NEAR(peakOf(1) / single, 0.5, 0.05);

    emitter->PlayOneShot(Clip("LevelWin"));
    // Muting silences a sound already under way without stopping it: the second half second is
    // audible again with no new call to play.
    emitter->SetMuted(true);
    EXPECT_LT(PeakOfNext(0.5f), 1e-4f);
    emitter->SetMuted(false);
    EXPECT_GT(PeakOfNext(0.5f), 0.02f);
}

TEST_F(SoundTest, EverythingAtOnceNeitherClipsNorCutsTheMusic) {
    const auto music = NewEmitter();
    music->SetClip(Clip("BossTheme"));
    music->SetLoop(true);
    music->Play();
    std::vector<Ref<SoundEmitter>> effects;
    for (int i = 0; i < 50; ++i) effects.push_back(NewEmitter());
    float peak = 0;
    // Thirty frames of 1/60 second with 50 effects each make 1500 one-shots in half a second. The
    // sum must stay loud yet be held near full scale, and the music must keep its voice.
    for (int frame = 0; frame < 30; ++frame) {
        for (const auto& effect : effects) effect->PlayOneShot(Clip(frame % 2 ? "EnemyDie" : "Bomb"));
        peak = std::max(peak, PeakOfNext(1 / 60.f));
    }
    EXPECT_GT(peak, 0.5f);
    EXPECT_LT(peak, 1.001f);
    EXPECT_TRUE(music->IsPlaying());
}

TEST_F(SoundTest, MusicIsReadPieceByPieceWithoutAGapAndLoopsOrEnds) {
    const auto theme = Clip("BossTheme");
    // The comparison below is sample by sample, so the clip must need no resampling or change of
    // channels.
    ASSERT_EQ(theme->Wave().Channels(), 2);
    ASSERT_EQ(theme->Wave().SampleRate(), AudioDevice::SilentSampleRate);
    const std::string bytes = theme->Wave().ReadSamples();
    std::vector<int16_t> samples(bytes.size() / 2);
    std::memcpy(samples.data(), bytes.data(), bytes.size());

    const VoiceId looping = _device.Start(theme->Wave(), {.Loop = true});
    // With gain 0 this voice adds nothing to the mix, so what is heard is the loop alone while the
    // end of a single pass can still be timed.
    const VoiceId once = _device.Start(theme->Wave(), {.Gain = 0});
    std::vector<float> heard;
    // The extra 200'000 samples carry the recording past the join into the second round.
    while (heard.size() < samples.size() + 200'000) {
        EXPECT_EQ(_device.IsPlaying(once), heard.size() < samples.size());
        _device.Update(3);
        heard.insert(heard.end(), _device.LastMix().begin(), _device.LastMix().end());
    }
    EXPECT_TRUE(_device.IsPlaying(looping));
    EXPECT_FALSE(_device.IsPlaying(once));

    // The limiter delays the sound a little, by the same amount in both rounds.
    const auto errorAt = [&](size_t delay) {
        float worst = 0;
        // Starting at 20'000 skips the beginning and keeps i - delay from wrapping below zero. The
        // odd stride visits both channels in turn, and the modulo carries the comparison into the
        // second round.
        for (size_t i = 20'000; i < heard.size(); i += 1009) {
            worst = std::max(worst, std::abs(heard[i] - samples[(i - delay) % samples.size()] / 32768.f));
        }
        return worst;
    };
    float error = 1;
    // Steps of two keep left compared with left. One delay has to fit both rounds, so a gap at the
    // join would leave a large error whichever is chosen.
    for (size_t delay = 0; delay < 400; delay += 2) error = std::min(error, errorAt(delay));
    EXPECT_LT(error, 0.01f);
}

TEST_F(SoundTest, EveryClipIsAudibleHasHeadroomAndJoinsWithoutAClick) {
    // Without any keys the loop below would pass having checked nothing.
    ASSERT_FALSE(AllKeys().empty());
    for (const std::string& key : AllKeys()) {
        const WaveFile wave = LoadAsset<SoundClip>(key)->Wave();
        const std::string bytes = wave.ReadSamples();
        std::vector<int16_t> samples(bytes.size() / 2);
        std::memcpy(samples.data(), bytes.data(), bytes.size());
        int peak = 0;
        // Long clips are judged by their first 500'000 samples. Widening to int lets -32768 be
        // negated without overflow.
        for (const int sample : std::span(samples).first(std::min<size_t>(samples.size(), 500'000))) {
            peak = std::max(peak, std::abs(sample));
        }
        EXPECT_GT(peak, 1000) << key;
        EXPECT_LT(peak, 30'000) << key;
        // Index Channels() - 1 is the last channel of the first frame, the same channel as the
        // final sample. For stereo that compares right with right.
        EXPECT_LT(std::abs(samples[wave.Channels() - 1] - samples.back()), 600) << key;
    }
    EXPECT_THROW(Clip("Missing"), DataError);
}

}  // namespace
}  // namespace engine
