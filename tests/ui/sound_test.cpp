/*
 * Checks the sound manager through the sources it hands out: whether they play, how loud, and
 * which theme is on. The manager is a shared instance that each test initialises before relying on
 * it, and a config that a test provides goes in before that. Stepping and advancing the clock
 * matter, since repeats are limited per frame and fades follow game time.
 */
#include "engine/assets/assets.h"
#include "engine/audio/sound_emitter.h"
#include "support/engine_test.h"
#include "ui/sound/sound_manager.h"
#include "ui/sound/sound_source.h"

namespace {

using namespace sound;

class SoundManagerTest : public support::EngineTest {
protected:
    static SoundManager& Sounds() { return SoundManager::Instance(); }
    static bool Plays(SoundId id) { return Sounds().GetSource(id)->IsPlaying(); }
    static float VolumeOf(SoundId id) { return Sounds().GetSource(id)->Emitter().Volume(); }
};

TEST_F(SoundManagerTest, EveryIdSoundsButOnlyOnceAFrame) {
    Sounds().Play(SoundId::Click);  // too early, and harmless
    Await(Sounds().Initialize());
    for (const auto& [id, name] : engine::EnumEntries<SoundId>()) {
        Sounds().Play(id);
        EXPECT_TRUE(id == SoundId::None || Plays(id)) << name;
        Sounds().StopAllOfType(SoundType::Sfx);
    }
    // Bomb already sounded in this frame, in the loop above. Although it was stopped since, a
    // second play has to wait for the next frame.
    Sounds().Play(SoundId::Bomb);
    EXPECT_FALSE(Plays(SoundId::Bomb));
    Step();
    Sounds().Play(SoundId::Bomb);
    EXPECT_TRUE(Plays(SoundId::Bomb));
}

TEST_F(SoundManagerTest, OneThemePlaysAtATimeAndTheStackBringsBackTheInterruptedOne) {
    Await(Sounds().Initialize());
    const auto playing = [] {
        return std::array{Plays(SoundId::LobbyTheme), Plays(SoundId::BattleTheme), Plays(SoundId::BossTheme)};
    };
    Sounds().Play(SoundId::BossTheme);
    Sounds().Play(SoundId::LobbyTheme);
    EXPECT_EQ(playing(), (std::array{true, false, false}));

    Sounds().PushMusic(SoundId::BattleTheme);
    Sounds().PushMusic(SoundId::BossTheme);
    // Battle lies under Boss on the stack, so popping it changes nothing audible but removes it.
    // Popping Boss later therefore goes back to Lobby. A muted theme still counts as playing.
    Sounds().PopMusic(SoundId::BattleTheme);
    Sounds().SetMuteMusic(true);
    EXPECT_EQ(playing(), (std::array{false, false, true}));
    EXPECT_TRUE(Sounds().GetSource(SoundId::BossTheme)->Emitter().IsMuted());
    Step();
    Sounds().PopMusic(SoundId::BossTheme);
    EXPECT_EQ(playing(), (std::array{true, false, false}));
}

TEST_F(SoundManagerTest, FadesKeepUnderTheSoundsVolumeAndFollowGameTime) {
    constexpr SoundId Theme = SoundId::LobbyTheme;
    engine::Assets::Provide("Configs/CommonSoundConfig", R"({"$type": "SoundConfig", "_sounds": [
        {"_id": "LobbyTheme", "_reference": "Sounds/LobbyTheme", "_type": "Music", "Volume": 0.5}]})");
    Await(Sounds().Initialize());
    EXPECT_EQ(TakeErrors("SoundSetting not found for: B"), 2);

    Sounds().PlayFadeIn(Theme);
    Advance(0.5);
    Clock::SetTimeScale(0);
    Advance(1);
    // Half a second in, the fade has reached half of the sound's own 0.5; the paused second added
    // nothing. Another 0.6 s completes it.
    EXPECT_NEAR(VolumeOf(Theme), 0.25f, 0.02f);
    Clock::SetTimeScale(1);
    Advance(0.6);
    EXPECT_EQ(VolumeOf(Theme), 0.5f);

    // The invalid parameters are reported, yet the theme still stops, and the next play starts at
    // its full 0.5.
    Await(Sounds().PlayFadeOutAsync(Theme, {1.5f, -1, 0}), 0.1);
    EXPECT_EQ(TakeErrors("SoundFadeParams invalid"), 2);
    EXPECT_FALSE(Plays(Theme));
    Sounds().Play(Theme);
    EXPECT_EQ(VolumeOf(Theme), 0.5f);
}

}  // namespace
