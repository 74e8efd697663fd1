#pragma once

#include "engine/canvas/label.h"
#include "frame/engine/game_loop_helper.h"
#include "frame/events/common_events.h"
#include "frame/events/global_event_manager.h"
#include "frame/game_session.h"
#include "support/engine_test.h"
#include "ui/localization/localization_manager.h"
#include "ui/ui_manager.h"

namespace support {

/// A session with its screens and English texts, but no states and no progress.
class UiTest : public EngineTest {
protected:
    UiTest() {
        helpers::GameLoopHelper::Initialize();
        _session = Make<GameSession>();
        Await(localization::LocalizationManager::Instance().Initialize(localization::Language::EN));
    }
    ~UiTest() override {
        GameSession::DisposeGS();
        _session.Reset();
    }

    static ui::UiManager& Ui() { return GameSession::UiManager(); }
    static std::string TextAt(std::string_view path) { return Require(path).Get<engine::Label>()->Text(); }
    static void SwitchTo(localization::Language language) {
        events::GlobalEventManager::Publish(events::LanguageChangedEvent{language});
    }
    /// Taps, and waits out the buttons' debounce and a popup's tween.
    void TapAndWait(std::string_view path) {
        Tap(path);
        Advance(0.3);
    }

private:
    Owned<GameSession> _session;
};

}  // namespace support
