/*
 * Declares four commands that differ only in the slot of the player's progress that receives their
 * id. The id is fixed at construction, stored on execution and shown in the text form. None of
 * them overrides the preconditions, so those of the base class apply.
 */
#pragma once

#include "progress/base_command.h"

namespace command_processor {

// Each stores the id of a newly scheduled reminder. Cancelling the one before is up to the caller.

class SetEnergyNotificationIdCommand final : public BaseCommand {
public:
    explicit SetEnergyNotificationIdCommand(int id) : _id(id) {}
    // Adds the id to the base text, so that two commands of one type can be told apart.
    std::string ToString() const override;

private:
    void ExecuteInternal() const override;

    int _id;
};

class SetIdleChestDay1NotificationIdCommand final : public BaseCommand {
public:
    explicit SetIdleChestDay1NotificationIdCommand(int id) : _id(id) {}
    std::string ToString() const override;

private:
    void ExecuteInternal() const override;

    int _id;
};

class SetIdleChestDay3NotificationIdCommand final : public BaseCommand {
public:
    explicit SetIdleChestDay3NotificationIdCommand(int id) : _id(id) {}
    std::string ToString() const override;

private:
    void ExecuteInternal() const override;

    int _id;
};

class SetIdleChestDay7NotificationIdCommand final : public BaseCommand {
public:
    explicit SetIdleChestDay7NotificationIdCommand(int id) : _id(id) {}
    std::string ToString() const override;

private:
    void ExecuteInternal() const override;

    int _id;
};

}  // namespace command_processor
