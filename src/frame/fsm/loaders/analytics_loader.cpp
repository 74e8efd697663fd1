/*
 * Registers the analytics manager with the session before initializing it, because the next step
 * looks it up there. The session tracker is added only once that initialization has finished.
 */
#include "frame/fsm/loaders/analytics_loader.h"

#include "frame/game_session.h"
#include "services/analytics/analytics_helper.h"
#include "services/analytics/analytics_manager.h"

namespace fsm {

Task<> AnalyticsLoader::LoadInternal() {
    GameSession::OnAnalyticsLoaded(Make<managers::AnalyticsManager>());
    co_await GameSession::GetManager<managers::AnalyticsManager>().Initialize();
    analytics::AnalyticsHelper::OnAnalyticsInited();
    analytics::AnalyticsHelper::OnLoadingInitial();
    GameSession::CreateSessionTracker();
}

}  // namespace fsm
