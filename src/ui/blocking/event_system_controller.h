#pragma once

#include "frame/prelude.h"

namespace engine {
class PointerRouter;
}

namespace ui {

/// Switches all pointer input off while anyone asks for it. `context` only names the caller in the log. Without an
/// instance the counting operations do nothing.
class EventSystemController final : public Component {
public:
    /// The one created last.
    static Ref<EventSystemController> Instance();
    static Ref<engine::PointerRouter> EventSystem() { return Instance()->eventSystem; }
    static bool IsActiveAndEnabled();

    static void IncreaseBlockerCount(std::string_view context = {}) { IncreaseBlockerCount(1, context); }
    static void IncreaseBlockerCount(int count, std::string_view context);
    static void DecreaseBlockerCount(std::string_view context = {}) { IncreaseBlockerCount(-1, context); }
    static void DecreaseBlockerCount(int count, std::string_view context) { IncreaseBlockerCount(-count, context); }
    static void IncreaseOrDecreaseBlockerCount(bool increase, std::string_view context = {}) {
        IncreaseBlockerCount(increase ? 1 : -1, context);
    }
    static void ResetBlockers();

    void OnCreated() override;

    bool LogBlockerCountChanges = false;
    int BlokerCount = 0;

private:
    void AddBlockerCount(int count, std::string_view context);
    void SetInputEnabled(bool value);

    Ref<engine::PointerRouter> eventSystem;
    ENGINE_FIELDS(EventSystemController, Component, eventSystem, LogBlockerCountChanges)
};

}  // namespace ui
