#pragma once

#include "frame/utils/version.h"
#include "progress/base_command.h"

namespace command_processor {

// Start-up runs these in this order, the first only for a new document and the second only for a stored one.

/// Gives a new player the first level, the default heroes, a purse, and the price of the hero's first level-up.
class InitialCommand final : public BaseCommand {
    void ExecuteInternal() const override;
};

/// Puts right the values of a stored document that no play leads to, and on which the game would fail.
class RepairProgressCommand final : public BaseCommand {
    void ExecuteInternal() const override;
};

/// Brings the document of an older client up to this one.
class MigrateCommand final : public BaseCommand {
public:
    MigrateCommand(utils::Version oldVersion, utils::Version newVersion)
        : _oldVersion(oldVersion), _newVersion(newVersion) {}
    std::string ToString() const override;

private:
    Preconditions GetPreconditionFuncs() const override;
    void ExecuteInternal() const override;

    utils::Version _oldVersion;
    utils::Version _newVersion;
};

/// Makes an incomplete document playable, without granting anything.
class PlayerProgressValidatorCommand final : public BaseCommand {
    void ExecuteInternal() const override;
};

/// Notes the start of this run, and keeps that of the one before.
class NewSessionCommand final : public BaseCommand {
    void ExecuteInternal() const override;
};

}  // namespace command_processor
