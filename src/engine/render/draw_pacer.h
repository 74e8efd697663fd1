#pragma once

namespace engine {

/// Decides which frames are drawn. While the player is about, all are. Once the game has been left alone, pictures come
/// only as often as a small share of one core pays for: that costs a graphics card next to nothing, and keeps a
/// software renderer from heating the room. The frames themselves go on as before.
class DrawPacer final {
public:
    /// Both in seconds.
    struct Moment {
        double Time = 0;
        double CpuUsed = 0;
    };

    static constexpr double SecondsUntilRest = 5;
    static constexpr double RestingCoreShare = 0.15;
    /// Countdowns still have to be seen to tick.
    static constexpr double LongestGapSeconds = 0.5;

    /// The player has done something, or the game shows what must stay smooth. The pacer is a service.
    void Stir() { _stirred = true; }
    /// Whether to draw this frame.
    bool TakeTurn(Moment now);

private:
    bool _stirred = true;
    double _lastStir = 0;
    Moment _lastPicture;
};

}  // namespace engine
