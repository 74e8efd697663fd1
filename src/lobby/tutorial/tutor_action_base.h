#pragma once

#include <functional>
#include <string_view>

#include "frame/events/common_events.h"
#include "frame/events/global_event_manager.h"
#include "frame/game_session.h"
#include "frame/queue/base_queue_action.h"
#include "lobby/tutorial/tutor_ui_base.h"
#include "ui/ui_manager.h"

namespace lobby {

/// A tutorial as an action of the lobby's queue: it opens its overlay, shows one step after another, each until the
/// player has done what it points at, and records itself as complete. One that is cut short starts over next time.
class TutorActionBase : public managers::BaseQueueAction {
public:
    managers::QueueActionPriority GetPriority() const final { return managers::QueueActionPriority::LobbyTutorial; }

protected:
    static bool IsComplete(std::string_view id);
    /// Records the tutorial and closes its overlay.
    void CompleteTutor(std::string_view id);

    /// Ends cancelled when the tutorial is no longer due by then. It may have been offered in the middle of a payment
    /// that went on to take what it needs, and must not point at a button that cannot work.
    template <std::derived_from<TutorUIBase> Overlay>
    Task<> OpenOverlay() {
        _overlay = co_await GameSession::UiManager().GetOrCreateUiAsync<Overlay>();
        co_await engine::NextFrame();
        co_await engine::WaitUntil([this] { return Disposed() || IsLobbyWithinReach(); });
        if (Disposed() || !CheckPrecondition()) Abandon();
    }

    /// Shows the next step, until such an event comes. Leaving the lobby in any other way abandons the tutorial.
    template <events::IEvent E>
    Task<> Step(std::function<bool(const E&)> predicate = {}) {
        ShowNextStep();
        bool happened = false;
        const Guard listening = events::GlobalEventManager::Listen<E>(
            [&](const E& event) { happened = happened || !predicate || predicate(event); });
        co_await engine::WaitUntil([&] { return happened || Disposed(); });
        if (!happened) Abandon();
    }

    /// A step that lasts until the tab of that screen is selected.
    template <std::derived_from<ui::UiBase> Screen>
    Task<> TabStep() {
        using events::LobbyMainUISelectedTabEvent;
        return Step<LobbyMainUISelectedTabEvent>(
            [](const LobbyMainUISelectedTabEvent& event) { return static_cast<bool>(event.UI.template As<Screen>()); });
    }

private:
    /// False while the map's overview has put the tab bar away, or a popup covers the lobby: the veil would leave the
    /// player no way back from either.
    static bool IsLobbyWithinReach();
    void ShowNextStep();
    void CloseOverlay();
    [[noreturn]] void Abandon();

    Ref<TutorUIBase> _overlay;
    std::size_t _stepsShown = 0;
};

}  // namespace lobby
