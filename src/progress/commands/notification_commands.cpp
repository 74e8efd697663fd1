/*
 * Writes the ids of scheduled reminders into the player's progress, one slot for energy and three
 * for the idle chest. Each command follows the same path: ExecuteInternal hands its id to the
 * matching setter, and ToString adds the id to the base text through a shared helper. No checks
 * are added here.
 */
#include "progress/commands/notification_commands.h"

#include "engine/core/register.h"
#include "progress/player_progress.h"

namespace command_processor {

ENGINE_REGISTER(SetEnergyNotificationIdCommand, "CommandProcessor.Commands.SetEnergyNotificationIdCommand")
ENGINE_REGISTER(SetIdleChestDay1NotificationIdCommand,
                "CommandProcessor.Commands.SetIdleChestDay1NotificationIdCommand")
ENGINE_REGISTER(SetIdleChestDay3NotificationIdCommand,
                "CommandProcessor.Commands.SetIdleChestDay3NotificationIdCommand")
ENGINE_REGISTER(SetIdleChestDay7NotificationIdCommand,
                "CommandProcessor.Commands.SetIdleChestDay7NotificationIdCommand")

namespace {

// Builds the text in one place so that the four commands read alike: a base text of "Command" and
// the id 7 give "Command , Id: 7".
std::string WithId(const std::string& command, int id) {
    return command + " , Id: " + std::to_string(id);
}

}  // namespace

std::string SetEnergyNotificationIdCommand::ToString() const {
    return WithId(BaseCommand::ToString(), _id);
}

void SetEnergyNotificationIdCommand::ExecuteInternal() const {
    PlayerProgress().NotificationsState.SetEnergyNotificationId(_id);
}

std::string SetIdleChestDay1NotificationIdCommand::ToString() const {
    return WithId(BaseCommand::ToString(), _id);
}

// Days 1, 3 and 7 have setters of their own, so storing one reminder's id does not replace
// another's.
void SetIdleChestDay1NotificationIdCommand::ExecuteInternal() const {
    PlayerProgress().NotificationsState.SetIdleChestNotificationIdDay1(_id);
}

std::string SetIdleChestDay3NotificationIdCommand::ToString() const {
    return WithId(BaseCommand::ToString(), _id);
}

void SetIdleChestDay3NotificationIdCommand::ExecuteInternal() const {
    PlayerProgress().NotificationsState.SetIdleChestNotificationIdDay3(_id);
}

std::string SetIdleChestDay7NotificationIdCommand::ToString() const {
    return WithId(BaseCommand::ToString(), _id);
}

void SetIdleChestDay7NotificationIdCommand::ExecuteInternal() const {
    PlayerProgress().NotificationsState.SetIdleChestNotificationIdDay7(_id);
}

}  // namespace command_processor
