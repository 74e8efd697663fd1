/*
 * Brings a component's hooks in line with its state: SetEnabled and Retire both go through
 * Refresh, which compares what should run with what does and calls the hooks for the difference.
 */
#include "engine/scene/component.h"

#include "engine/core/log.h"
#include "engine/core/register.h"
#include "engine/core/services.h"
#include "engine/scene/component_loop.h"
#include "engine/scene/scene_object.h"

namespace engine {

ENGINE_REGISTER(Component)
ENGINE_OPERATION(Component, SetEnabled)

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    Refresh();
}

const Task<>& Component::StartRoutine(Task<> task) {
    // The reference handed back points into this vector, so the next call may invalidate it.
    std::erase_if(_routines, [](const Task<>& routine) { return routine.IsDone(); });
    if (_retired || !Node().IsActiveInHierarchy()) task.Stop();
    return _routines.emplace_back(std::move(task));
}

void Component::StopRoutines() {
    for (const Task<>& routine : _routines) routine.Stop();
    _routines.clear();
}

void Component::Refresh() {
    // Asked anew each time, because OnCreated may itself deactivate the node or retire the
    // component.
    const auto isActive = [this] { return !_retired && _node && _node->IsActiveInHierarchy(); };
    if (isActive() && !std::exchange(_created, true)) RunLogged([this] { OnCreated(); });
    if (!isActive()) StopRoutines();

    if (const bool shouldRun = _enabled && isActive(); shouldRun != _running) {
        // Noted before the hook runs, so that a nested Refresh from inside it does not repeat the
        // change.
        _running = shouldRun;
        ComponentLoop& loop = Service<ComponentLoop>();
        shouldRun ? loop.Add(*this) : loop.Remove(*this);
        RunLogged([&] { shouldRun ? OnEnabled() : OnDisabled(); });
    }
}

void Component::Retire() {
    if (std::exchange(_retired, true)) return;
    // With `_retired` set this can only disable, so OnDisabled comes before OnDestroyed.
    Refresh();
    if (_created) RunLogged([this] { OnDestroyed(); });
}

void Component::DestroyNow() {
    Retire();
    if (_node) _node->Detach(*this);
    Expire();
}

}  // namespace engine
