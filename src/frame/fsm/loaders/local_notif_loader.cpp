/*
 * Creates the local notifications manager and hands its ownership to the session, without waiting
 * for anything.
 */
#include "frame/fsm/loaders/local_notif_loader.h"

#include "frame/game_session.h"
#include "frame/services/local_notifications_manager.h"

namespace fsm {

Task<> LocalNotifLoader::LoadInternal() {
    GameSession::SetLocalNotificationManager(Make<managers::LocalNotificationsManager>());
    co_return;
}

}  // namespace fsm
