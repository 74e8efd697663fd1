/*
 * Holds an event back for a frame on a scene object named after the event's type.
 */
#include "frame/events/ui_event_dispatcher.h"

#include "engine/core/register.h"
#include "engine/scene/scene_object.h"
#include "engine/tasks/waits.h"

namespace events {

ENGINE_REGISTER(UIEventDispatcher, "Events.UIEventDispatcher")

engine::Task<> UIEventDispatcher::Dispatch(const std::type_info& type, std::function<void()> publish) {
    Node().SetName(engine::FullNameOf(type));
    return PublishNextFrame(std::move(publish));
}

engine::Task<> UIEventDispatcher::PublishNextFrame(std::function<void()> publish) {
    co_await engine::NextFrame();
    // Comes before the publication, so that a handler that throws cannot leave the object behind.
    Node().Destroy();
    publish();
}

}  // namespace events
