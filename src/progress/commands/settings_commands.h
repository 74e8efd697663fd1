#pragma once

#include "progress/base_command.h"
#include "ui/localization/language.h"

namespace command_processor {

/// Switches the sound effects, at once.
class SetSoundCommand final : public BaseCommand {
public:
    explicit SetSoundCommand(bool value) : _value(value) {}
    std::string ToString() const override;

private:
    void ExecuteInternal() const override;

    bool _value;
};

/// Switches the music, at once.
class SetMusicCommand final : public BaseCommand {
public:
    explicit SetMusicCommand(bool value) : _value(value) {}
    std::string ToString() const override;

private:
    void ExecuteInternal() const override;

    bool _value;
};

/// Switches the vibration.
class SetVibroCommand final : public BaseCommand {
public:
    explicit SetVibroCommand(bool value) : _value(value) {}
    std::string ToString() const override;

private:
    void ExecuteInternal() const override;

    bool _value;
};

/// Shows or hides the joystick.
class SetJoystickCommand final : public BaseCommand {
public:
    explicit SetJoystickCommand(bool value) : _value(value) {}
    std::string ToString() const override;

private:
    void ExecuteInternal() const override;

    bool _value;
};

/// Stores the language, and has the texts follow.
class SetLanguageCommand final : public BaseCommand {
public:
    explicit SetLanguageCommand(localization::Language language) : _language(language) {}

private:
    Preconditions GetPreconditionFuncs() const override;
    void ExecuteInternal() const override;

    localization::Language _language;
};

/// Notes that a tutorial is finished.
class CompleteTutorCommand final : public BaseCommand {
public:
    explicit CompleteTutorCommand(std::string id) : _id(std::move(id)) {}

private:
    Preconditions GetPreconditionFuncs() const override;
    void ExecuteInternal() const override;

    std::string _id;
};

}  // namespace command_processor
