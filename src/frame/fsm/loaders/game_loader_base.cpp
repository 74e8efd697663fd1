/*
 * Runs one start-up job: it waits for the parents, does the derived class's work, then marks
 * itself loaded and publishes its completion.
 */
#include "frame/fsm/loaders/game_loader_base.h"

#include "engine/core/type_info.h"
#include "frame/events/common_events.h"
#include "frame/events/global_event_manager.h"

namespace fsm {

void GameLoaderBase::AddParent(std::initializer_list<Ref<GameLoaderBase>> parents) {
    _parentLoaders.insert(_parentLoaders.end(), parents);
}

Task<> GameLoaderBase::Load() {
    // With no parents the condition holds at once. A parent that fails never sets its flag, so its
    // children do not start their work.
    co_await engine::WaitUntil(
        [this] { return std::ranges::all_of(_parentLoaders, [](const auto& parent) { return parent->IsLoaded(); }); });

    const std::string name = "FSM.GameLoading.GameLoaders." + StepId();
    engine::LogInfo("GameLoader [{0}] start {1}", "GameLoaderBase", name);
    try {
        co_await LoadInternal();
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{} failed: {}", StepId(), error.what()));
    }
    // Set before the event goes out, so that a subscriber who asks `IsLoaded()` gets true.
    _isLoaded = true;
    events::GlobalEventManager::Publish(events::GameLoaderCompletedEvent{this});
    engine::LogInfo("GameLoader [{0}] end {1}", "GameLoaderBase", name);
}

std::string GameLoaderBase::StepId() const {
    return engine::ShortNameOf(typeid(*this));
}

}  // namespace fsm
