#pragma once

#include "frame/manager.h"
#include "frame/prelude.h"

namespace events {
struct UICreatedEvent;
struct UIStartedCreating;
}  // namespace events

namespace ui {

/// Covers the whole interface while any screen is being created, and while an animation asks for it.
class InternalInputBlockerManager final : public Object, public managers::IManager {
public:
    InternalInputBlockerManager();
    void Dispose() override;

    /// Blocks until the guard is dropped, and so cannot be left raised by a flow that fails.
    static Guard Block();
    static void Increment();
    static void Decrement();
    void Add();
    void Remove();
    bool IsBlocking() const { return _counter > 0; }

    void OnEvent(const events::UIStartedCreating&) { Add(); }
    void OnEvent(const events::UICreatedEvent&) { Remove(); }

private:
    void Actualize();

    int _counter = 0;
    Ref<SceneObject> _blocker;
};

}  // namespace ui
