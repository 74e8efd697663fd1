#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/fields.h"
#include "engine/core/object.h"
#include "engine/tasks/task.h"

namespace engine {

class SceneObject;

/// What was written to a node's transform.
enum class TransformChange { Position, Rotation, Scale, Parent };

/// A piece of behaviour on a scene object. Its fields are set between its constructor and `OnCreated`. In a loaded
/// template no hook ever runs.
class Component : public Object {
public:
    /// The scene object that the component sits on. Throws `DeadReference` once that is destroyed.
    SceneObject& Node() const { return *_node; }

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// True between `OnEnabled` and `OnDisabled`.
    bool IsActiveAndEnabled() const { return _running; }

    /// Makes the task a routine: it is stopped when the node is deactivated or the component destroyed. The task is
    /// handed back for whoever wants to `Stop` it sooner.
    const Task<>& StartRoutine(Task<> task);
    void StopRoutines();

    /// Runs once, inside the call that first makes the node active, even when the component is not enabled.
    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    /// Runs once, before the first per-frame hook.
    virtual void OnStarted() {}
    virtual void OnFixedUpdate() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnDisabled() {}
    /// Runs only if `OnCreated` did. The rest of the branch is still alive then.
    void OnDestroyed() override {}
    /// Runs inside every write to the transform of `source`, which is the node or an ancestor, also while inactive.
    virtual void OnTransformChanged(TransformChange /*change*/, const SceneObject& /*source*/) {}
    /// A child of the node came, went, changed its place or was switched on or off.
    virtual void OnChildrenChanged() {}

    /// Called by `Make`: notes which hooks the class overrides, so that the frame visits it for no others.
    template <class T>
    void NoteConcreteType() {
        using Hook = void (Component::*)();
        using TransformHook = void (Component::*)(TransformChange, const SceneObject&);
        _overrides = {!requires(Hook hook){hook = &T::OnFixedUpdate;
    }
    , !requires(Hook hook) { hook = &T::OnUpdate; }, !requires(Hook hook) { hook = &T::OnLateUpdate; }
};
_watchesTransform = !requires(TransformHook hook) { hook = &T::OnTransformChanged; };
}  // namespace engine

protected:
void DestroyNow() final;

private:
friend class ComponentLoop;
friend class SceneObject;

/// Runs whichever of the created, enabled and disabled hooks the present state calls for.
void Refresh();
void Retire();

Ref<SceneObject> _node;
std::vector<Task<>> _routines;
std::array<std::uint32_t, 3> _loopPlaces{};
std::array<bool, 3> _overrides{};
bool _watchesTransform = false;
bool _enabled = true;
bool _created = false;
bool _started = false;
bool _running = false;
bool _retired = false;
ENGINE_FIELDS(Component, Object, _enabled)
}
;

}  // namespace engine
