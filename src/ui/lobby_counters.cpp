/*
 * Searches the scene for counters, inactive ones included, and returns the first whose screen is
 * not closed, after showing it if needed.
 */
#include "ui/lobby_counters.h"

#include "engine/scene/scene.h"
#include "ui/ui_base.h"

namespace ui {

Ref<ILobbyCounters> ILobbyCounters::Find() {
    for (const Ref<ILobbyCounters>& counters :
         engine::Scene::FindAll<ILobbyCounters>(engine::Search::IncludeInactive)) {
        const Ref<UiBase> screen = counters.As<UiBase>();
        if (screen->IsClosed()) continue;
        if (!screen->IsShown()) screen->Show();
        return counters;
    }
    return {};
}

}  // namespace ui
