/*
 * Keeps one count of requests to block input and enables the pointer router only while that count
 * is zero. The static calls find the current instance through the service slot and pass signed
 * changes to a single method, which logs, clamps and applies them.
 */
#include "ui/blocking/event_system_controller.h"

#include "engine/canvas/pointer_router.h"
#include "engine/core/register.h"
#include "engine/core/services.h"
#include "frame/services/log.h"

namespace ui {

using utils::Log;
using utils::LogTag;

ENGINE_REGISTER(EventSystemController)

Ref<EventSystemController> EventSystemController::Instance() {
    return engine::Service<Ref<EventSystemController>>();
}

void EventSystemController::OnCreated() {
    engine::Service<Ref<EventSystemController>>() = this;
}

bool EventSystemController::IsActiveAndEnabled() {
    return Instance() && EventSystem() && EventSystem()->IsActiveAndEnabled();
}

void EventSystemController::IncreaseBlockerCount(int count, std::string_view context) {
    if (const auto instance = Instance()) instance->AddBlockerCount(count, context);
}

void EventSystemController::ResetBlockers() {
    // Taking away the whole count brings it to exactly 0, which switches input back on.
    if (const auto instance = Instance(); instance && instance->BlokerCount > 0)
        DecreaseBlockerCount(instance->BlokerCount, {});
}

void EventSystemController::AddBlockerCount(int count, std::string_view context) {
    if (LogBlockerCountChanges) {
        const auto milliseconds =
            std::chrono::floor<std::chrono::milliseconds>(Clock::UtcNow()).time_since_epoch().count();
        // The stamp is the second within the minute and the milliseconds: 61234 gives 1:234.
        Log::Info(LogTag::UiManager, "{}:{} Blocker count changed {} > {} | {}", milliseconds / 1000 % 60,
                  milliseconds % 1000, BlokerCount, BlokerCount + count, context.empty() ? "null" : context);
    }
    BlokerCount += count;
    // Surplus decreases are not kept as a debt. A decrease at 0 gives -1, warns and returns to 0,
    // so the next increase blocks again.
    if (BlokerCount < 0) {
        Log::Warning(LogTag::UiManager, "EventSystemController: blocker count < 0! ({})", BlokerCount);
        BlokerCount = 0;
    }
    SetInputEnabled(BlokerCount < 1);
}

void EventSystemController::SetInputEnabled(bool value) {
    eventSystem->SetEnabled(value);
}

}  // namespace ui
