#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/curve.h"
#include "engine/tasks/task.h"
#include "engine/tween/ease.h"

namespace engine {

/// A change spread over time. It runs from the moment it is made, whether or not this handle is kept and whether or
/// not its target is active, and ends early when the target dies. By default it follows game time and eases `OutQuad`.
///
///     co_await TweenScale(slot, Vector3(1), 0.35f).Eased(Ease::OutBack).Unscaled().KilledBy(token);
///
/// On an empty handle, or once the tween has ended, every operation does nothing.
class Tween {
public:
    /// Shows the eased progress, which may leave [0, 1].
    using Motion = std::function<void(float)>;

    Tween() = default;
    /// `begin` runs after the delay, reads the starting value and gives the motion. Neither outlives `target`.
    Tween(Ref<Object> target, float seconds, std::function<Motion()> begin);
    /// Plays fresh tweens one after another, on the sequence's clock; their delays are its pauses. Its target is that
    /// of the first.
    static Tween Sequence(std::vector<Tween> steps);
    static void KillAllOf(const Ref<Object>& target);
    static void KillAll();

    Tween Eased(Ease ease, float overshoot = UsualOvershoot) const;
    Tween Eased(Curve curve) const;
    Tween Delayed(float seconds) const;
    /// Goes on while the game is paused.
    Tween Unscaled() const;
    /// Moves after the late updates, and so has the last word over them.
    Tween Late() const;
    /// Once the token is cancelled the tween is killed and its awaiters are cancelled.
    Tween KilledBy(CancellationToken token) const;
    /// Runs after the delay, before the starting value is read.
    Tween OnStart(Callback<> callback) const;
    /// Runs after every move, the last included.
    Tween OnUpdate(Callback<> callback) const;
    /// Runs before the awaiters resume, and not for a tween that was killed.
    Tween OnComplete(Callback<> callback) const;

    bool IsActive() const;
    /// Stops where it stands and releases the awaiters.
    void Kill() const;
    /// Jumps to the end and completes.
    void Complete() const;

    /// Ends when the tween does. `co_await tween.AsTask().Until(token)` gives up waiting but lets the tween run on.
    Task<> AsTask() const;
    auto operator co_await() const { return AsTask().Until({}); }

private:
    struct State;
    class Runner;

    template <class Change>
    Tween With(Change change) const;

    std::shared_ptr<State> _state;
};

/// Tweens any property of an object (a pointer or a `Ref`), given its getter and setter or two functions like them:
///
///     TweenValue(_group, &UiGroup::Alpha, &UiGroup::SetAlpha, 0.f, 0.2f);
template <class Target, class Get, class Set, class Value>
Tween TweenValue(const Target& target, Get get, Set set, Value to, float seconds) {
    auto* object = &*target;
    return Tween(object, seconds, [=]() -> Tween::Motion {
        return [=, from = Value(std::invoke(get, *object))](float t) {
            std::invoke(set, *object, t == 1.f ? to : LerpUnclamped(from, to, t));
        };
    });
}

/// Hands the eased progress to `show`, which may capture the target's `this`.
inline Tween TweenProgress(Ref<Object> target, float seconds, Tween::Motion show) {
    return Tween(target, seconds, [show = std::move(show)] { return show; });
}

}  // namespace engine
