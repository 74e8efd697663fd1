#pragma once

#include <array>
#include <deque>
#include <functional>

namespace engine {

/// The points of the frame at which the engine's systems do their work, in order.
enum class Phase {
    Input,
    BeforeFixedStep,  ///< before the game's fixed updates, once a step
    Simulation,       ///< after them: physics, then contacts
    BeforeUpdate,     ///< once a frame, after any steps: interpolation, polling the outside world
    Tweens,           ///< after the game's updates and the tasks' turn
    Animation,
    AfterLateUpdate,  ///< effects that follow the final poses
    Layout,           ///< after the end-of-frame waiters and destruction
};

/// One run of the engine: the clock, the scene, the tasks and every service. There is one at a time, and it needs no
/// window. When it ends it leaves nothing behind, so the next one starts clean.
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static bool Exists();
    /// True while the world takes everything down; hooks should start nothing new then.
    static bool IsEnding();
    /// Runs `system` at that point of every frame from now on. A service does this in its constructor.
    static void AddSystem(Phase phase, std::function<void()> system);

    /// Everything but drawing.
    void RunFrame(double realSeconds);

private:
    void Run(Phase phase);

    std::array<std::deque<std::function<void()>>, static_cast<std::size_t>(Phase::Layout) + 1> _systems;
    bool _ending = false;
};

}  // namespace engine
