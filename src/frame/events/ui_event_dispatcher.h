#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "frame/events/global_event_manager.h"

namespace events {

/// Publishes an event one frame later, then destroys its scene object.
class UIEventDispatcher final : public engine::Component {
public:
    template <IEvent E>
    void Initialize(E event) {
        StartRoutine(Dispatch(typeid(E), [event] { GlobalEventManager::Publish(event); }));
    }

private:
    engine::Task<> Dispatch(const std::type_info& type, std::function<void()> publish);
    engine::Task<> PublishNextFrame(std::function<void()> publish);

    ENGINE_FIELDS(UIEventDispatcher, engine::Component)
};

}  // namespace events
