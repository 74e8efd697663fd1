/*
 * Plain storage for four integer ids, one for energy and three for the idle chest, each with its
 * own getter and setter. The ids are independent of each other, and a setter overwrites without
 * looking at what was there.
 */
#pragma once

#include "engine/core/fields.h"

namespace pp {

/// The ids of the scheduled reminders, kept so that they can be cancelled in a later run.
class NotificationsState final {
public:
    int EnergyNotificationId() const { return _energyNotificationId; }
    int IdleChestNotificationIdDay1() const { return _idleChestNotificationIdDay1; }
    int IdleChestNotificationIdDay3() const { return _idleChestNotificationIdDay3; }
    int IdleChestNotificationIdDay7() const { return _idleChestNotificationIdDay7; }

    // The old id is lost here, so a caller that still has to cancel that reminder must read it
    // first.
    void SetEnergyNotificationId(int value) { _energyNotificationId = value; }
    void SetIdleChestNotificationIdDay1(int value) { _idleChestNotificationIdDay1 = value; }
    void SetIdleChestNotificationIdDay3(int value) { _idleChestNotificationIdDay3 = value; }
    void SetIdleChestNotificationIdDay7(int value) { _idleChestNotificationIdDay7 = value; }

private:
    // Zero is what the getters give until a setter has run.
    int _energyNotificationId = 0;
    int _idleChestNotificationIdDay1 = 0;
    int _idleChestNotificationIdDay3 = 0;
    int _idleChestNotificationIdDay7 = 0;
    ENGINE_RECORD(NotificationsState, _energyNotificationId, _idleChestNotificationIdDay1, _idleChestNotificationIdDay3,
                  _idleChestNotificationIdDay7)
};

using INotificationsState = const NotificationsState;

}  // namespace pp
