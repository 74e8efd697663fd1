#pragma once

#include "frame/prelude.h"

namespace engine {
struct Contact;
}

namespace core {

/// One thing that an enemy of class `T` is busy with. Its owner ticks it. A state may replace itself in any of its
/// hooks, as a dropped object lasts to the end of the frame.
template <class T>
class EnemyStateBase : public Object {
public:
    virtual void OnEnter() = 0;
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void OnExit() {}
    virtual void OnCollisionEnter(const engine::Contact& /*collision*/) {}

    /// Game time since the state was made.
    float TimeSpent() const { return Clock::Now() - _timeStart; }

    /// Leaves the state in `current` and enters `next`. Either may be empty.
    static void Switch(Owned<EnemyStateBase>& current, Owned<EnemyStateBase> next) {
        if (current) current->OnExit();
        current = std::move(next);
        if (current) current->OnEnter();
    }

protected:
    explicit EnemyStateBase(Ref<T> root) : Root(root) {}

    const Ref<T> Root;

private:
    float _timeStart = Clock::Now();
};

}  // namespace core
