/*
 * Runs tweens frame by frame. A `Tween` is a handle to a shared `State`, which the `Runner` also
 * holds until it ends, so a tween goes on without its handle. The runner advances the tweens, and
 * a sequence advances its own steps, handing the time that one leaves over to the next. Callbacks
 * may kill tweens or make new ones along the way, so `Ended` is tested again after them, and ended
 * tweens are erased only when a pass is over.
 */
#include "engine/tween/tween.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/services.h"
#include "engine/scene/world.h"

namespace engine {

struct Tween::State {
    /// All that a tween holds on to, let go when it ends: a completion may pin the object that keeps the handle.
    struct Work {
        std::function<Motion()> Begin;
        std::vector<Tween> Steps;
        Callback<> OnStart, OnUpdate, OnComplete;
    };

    Ref<Object> Target;
    Work Held;
    Motion Show;
    TaskSource<> Ending;
    CancellationToken Token;
    Curve EaseCurve;
    Ease Easing = Ease::OutQuad;
    float Overshoot = UsualOvershoot;
    float Duration = 0.f, Delay = 0.f, Elapsed = 0.f;
    bool Unscaled = false, Late = false;
    bool IsStep = false, Started = false, Ended = false;

    /// Gives back the time that was left over at the end.
    float Advance(float seconds) {
        if (!Target || Token.IsCancelled()) End(false);
        // A step that has ended, or whose target is gone, passes the whole time on to the next
        // one.
        if (Ended) return seconds;
        Elapsed += seconds;
        if (Elapsed < Delay) return 0.f;
        try {
            // Only the time since the delay counts: with a delay of 1, going from 0.9 to 1.2
            // passes on 0.2.
            return Run(std::min(seconds, Elapsed - Delay));
        } catch (...) {
            LogFailure(std::current_exception());
            End(false);
            return 0.f;
        }
    }

    void End(bool completed) {
        // Set before anything else runs, so a callback that ends the tween again does nothing.
        if (std::exchange(Ended, true)) return;
        const Work held = std::exchange(Held, {});
        for (const Tween& step : held.Steps) step.Kill();
        if (completed) RunLogged(held.OnComplete);
        // Only a cancelled token cancels the task. A plain kill or a lost target completes it, so
        // whoever waits goes on.
        Token.IsCancelled() && !completed ? Ending.Cancel() : Ending.Complete();
    }

private:
    // Any callback may end the tween, hence the repeated tests.
    float Run(float seconds) {
        if (!std::exchange(Started, true)) {
            RunLogged(Held.OnStart);
            if (Held.Begin) Show = Held.Begin();
        }
        if (Ended) return 0.f;
        const float spare = Show ? Move() : RunSteps(seconds);
        RunLogged(Held.OnUpdate);
        if (spare >= 0.f) End(true);
        return std::max(spare, 0.f);
    }

    // These two give the time past the end, negative while there is more to do.
    float Move() const {
        const float spare = Elapsed - Delay - Duration;
        // The test of `spare` also keeps a duration of 0 from being a divisor, and makes `t`
        // exactly 1 at the end.
        const float t = spare >= 0.f ? 1.f : (Elapsed - Delay) / Duration;
        Show(EaseCurve.IsEmpty() ? engine::Eased(Easing, t, Overshoot) : EaseCurve.Evaluate(t));
        return spare;
    }

    float RunSteps(float seconds) const {
        // Starts from the first step each time, as ended ones give the time back untouched. If one
        // leaves 0.1 over, the next gets it in the same frame.
        for (std::size_t i = 0; i < Held.Steps.size(); ++i) {
            // A copy, because a callback may end the sequence and clear `Steps` while this step is
            // still running.
            const std::shared_ptr<State> step = Held.Steps[i]._state;
            seconds = step->Advance(seconds);
            if (!step->Ended) return -1.f;
        }
        return seconds;
    }
};

/// Moves the world's tweens, in the order in which they were made.
class Tween::Runner {
public:
    Runner() {
        World::AddSystem(Phase::Tweens, [this] { Run(false); });
        World::AddSystem(Phase::AfterLateUpdate, [this] { Run(true); });
    }
    ~Runner() {
        for (const auto& tween : _tweens) {
            tween->Ended = true;
            tween->Held = {};
        }
    }

    void Add(std::shared_ptr<State> tween) { _tweens.push_back(std::move(tween)); }

    /// Tweens made meanwhile are not visited.
    template <class Visit>
    void ForEach(Visit visit) {
        // By index, since a visit may add tweens and move the vector's storage; the states
        // themselves stay put.
        for (std::size_t i = 0, count = _tweens.size(); i < count; ++i) visit(*_tweens[i]);
    }

private:
    void Run(bool late) {
        ForEach([late](State& tween) {
            if (tween.Late != late || tween.IsStep) return;
            const float seconds = tween.Unscaled ? Clock::UnscaledDelta() : Clock::Delta();
            // While time stands still nothing moves and `OnUpdate` is not called, but a lost
            // target or a cancelled token still ends the tween.
            if (seconds > 0.f || !tween.Target || tween.Token.IsCancelled()) tween.Advance(seconds);
        });
        std::erase_if(_tweens, [](const auto& tween) { return tween->Ended; });
    }

    std::vector<std::shared_ptr<State>> _tweens;
};

Tween::Tween(Ref<Object> target, float seconds, std::function<Motion()> begin) : _state(std::make_shared<State>()) {
    _state->Target = target;
    _state->Duration = seconds > 0.f ? seconds : 0.f;
    _state->Held.Begin = std::move(begin);
    Service<Runner>().Add(_state);
}

Tween Tween::Sequence(std::vector<Tween> steps) {
    std::erase_if(steps, [](const Tween& step) { return !step.IsActive(); });
    if (steps.empty()) return {};
    // From now on the runner skips them and the sequence moves them, on its own clock and in its
    // own phase. Their `Unscaled` and `Late` have no effect.
    for (const Tween& step : steps) step._state->IsStep = true;
    const Tween sequence(steps.front()._state->Target, 0.f, nullptr);
    sequence._state->Held.Steps = std::move(steps);
    return sequence;
}

void Tween::KillAllOf(const Ref<Object>& target) {
    if (Runner* runner = FindService<Runner>()) {
        runner->ForEach([&](State& tween) {
            // Steps are left to their sequence, which counts as belonging to its first step's
            // target.
            if (tween.Target == target && !tween.IsStep) tween.End(false);
        });
    }
}

void Tween::KillAll() {
    if (Runner* runner = FindService<Runner>()) runner->ForEach([](State& tween) { tween.End(false); });
}

template <class Change>
Tween Tween::With(Change change) const {
    // Copies of a handle share one state, so a chain of calls sets up the same tween. After its
    // end the calls change nothing.
    if (IsActive()) change(*_state);
    return *this;
}

Tween Tween::Eased(Ease ease, float overshoot) const {
    return With([&](State& tween) { std::tie(tween.Easing, tween.Overshoot) = std::pair(ease, overshoot); });
}

Tween Tween::Eased(Curve curve) const {
    return With([&](State& tween) { tween.EaseCurve = std::move(curve); });
}

Tween Tween::Delayed(float seconds) const {
    return With([&](State& tween) { tween.Delay = seconds > 0.f ? seconds : 0.f; });
}

Tween Tween::Unscaled() const {
    return With([](State& tween) { tween.Unscaled = true; });
}

Tween Tween::Late() const {
    return With([](State& tween) { tween.Late = true; });
}

Tween Tween::KilledBy(CancellationToken token) const {
    return With([&](State& tween) { tween.Token = std::move(token); });
}

Tween Tween::OnStart(Callback<> callback) const {
    return With([&](State& tween) { tween.Held.OnStart = std::move(callback); });
}

Tween Tween::OnUpdate(Callback<> callback) const {
    return With([&](State& tween) { tween.Held.OnUpdate = std::move(callback); });
}

Tween Tween::OnComplete(Callback<> callback) const {
    return With([&](State& tween) { tween.Held.OnComplete = std::move(callback); });
}

bool Tween::IsActive() const {
    return _state && !_state->Ended;
}

void Tween::Kill() const {
    if (IsActive()) _state->End(false);
}

void Tween::Complete() const {
    // Endless time passes the delay, the duration and the steps of a sequence in one call,
    // callbacks included.
    if (IsActive()) _state->Advance(Infinity);
}

Task<> Tween::AsTask() const {
    return _state ? _state->Ending.GetTask() : Task<>();
}

}  // namespace engine
