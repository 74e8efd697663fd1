#pragma once

#include "frame/events/common_events.h"
#include "frame/events/event_awaiter.h"
#include "frame/game_session.h"
#include "frame/queue/base_queue_action.h"
#include "ui/ui_manager.h"

namespace ui {

/// A queue action that holds its queue for as long as a popup is open.
class PopupQueueAction : public managers::BaseQueueAction {
protected:
    template <class Popup>
    Task<> ShowUntilClosed(std::shared_ptr<UIModel> model = {}) {
        const events::EventAwaiter<events::UIClosedEvent> closed(
            [](const events::UIClosedEvent& event) { return static_cast<bool>(event.Ui.As<Popup>()); });
        co_await GameSession::UiManager().GetOrCreateUiAsync<Popup>(std::move(model));
        co_await closed.Wait(Token());
    }
};

}  // namespace ui
