#pragma once

#include <box2d/b2_world.h>

namespace bench {

/// The yardstick: a Box2D world with nothing in it but circles that are pushed towards one point. They have a common
/// enemy's size, mass, drag and force, and are stepped as often as the game's, with the library's recommended rounds.
class BareCrowd final {
public:
    explicit BareCrowd(int count);

    void Advance(double seconds);

private:
    b2World _world{{0, 0}};
    double _secondsOwed = 0;
};

}  // namespace bench
