#pragma once

#include "frame/events/common_events.h"
#include "frame/manager.h"
#include "frame/prelude.h"

namespace managers {
class BaseQueueAction;
}  // namespace managers

namespace lobby {

/// Offers the first tutorial that is due, whenever the lobby is entered or the player's items change.
class TutorialManager final : public Object, public managers::IManager {
public:
    TutorialManager();
    void Dispose() override;

    void OnEvent(const events::OnGameStateEnterStartedEvent& event);
    void OnEvent(const events::ItemCountChangedLogicEvent&) { CreateNextTutor(); }

private:
    static void CreateNextTutor();
    /// Whether the action is due, even if one like it was already waiting.
    static bool TryAddTutorAction(engine::Owned<managers::BaseQueueAction> action);
};

}  // namespace lobby
