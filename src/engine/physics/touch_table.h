#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {

class Collider;

/// Remembers which colliders touch from one step to the next, and tells their listeners. Listeners may switch anything
/// on or off meanwhile: touches are only made by `Report`, during which none of them runs.
class TouchTable final {
public:
    /// The two touch in this step. `normal` points at `b`, and an overlap with a trigger has no points.
    void Report(Collider& a, Collider& b, Vector2 normal = {}, int points = 0);
    /// Ends the touches that were not reported again, then tells of the others.
    void Deliver();

    /// Ends the collider's touches without running any listener.
    void Break(Collider& collider);
    /// Delivers the exits that are owed.
    void TellOfBreaks();

private:
    struct Touch {
        std::array<Collider*, 2> Sides{};        // null once the touch has ended
        std::array<std::uint32_t, 2> Entered{};  // a bit for each of the side's listeners that was told so
        Vector2 Normal;
        int Points = 0;
        bool Reported = false;
    };
    struct Exit {
        Ref<Object> Listener;
        Pin Other;
        bool IsTrigger;
    };

    static void GatherListeners(Collider& collider);
    std::uint32_t Begin(Collider& a, Collider& b);
    void End(std::uint32_t index);
    static void Tell(Touch& touch, std::size_t side);

    std::vector<Touch> _touches;
    std::vector<std::uint32_t> _free, _reported;
    std::vector<Exit> _exits;
    std::size_t _exitsTold = 0;
};

}  // namespace engine
