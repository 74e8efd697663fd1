/*
 * Applies the player's settings and finished tutorials to the progress. Sound and music also go
 * straight to the sound manager, and a new language is announced by an event, while vibration and
 * joystick are only stored for others to read. The on/off commands add no checks, so they may
 * repeat the current value; language and tutorial commands do check for that.
 */
#include "progress/commands/settings_commands.h"

#include "engine/core/register.h"
#include "frame/events/common_events.h"
#include "progress/player_progress.h"
#include "progress/requirement_checks.h"
#include "services/analytics/analytics_helper.h"
#include "ui/sound/sound_manager.h"

namespace command_processor {

using analytics::AnalyticsHelper;
using events::GlobalEventManager;

ENGINE_REGISTER(SetSoundCommand, "CommandProcessor.Commands.SetSoundCommand")
ENGINE_REGISTER(SetMusicCommand, "CommandProcessor.Commands.SetMusicCommand")
ENGINE_REGISTER(SetVibroCommand, "CommandProcessor.Commands.SetVibroCommand")
ENGINE_REGISTER(SetJoystickCommand, "CommandProcessor.Commands.SetJoystickCommand")
ENGINE_REGISTER(SetLanguageCommand, "CommandProcessor.Commands.SetLanguageCommand")
ENGINE_REGISTER(CompleteTutorCommand, "CommandProcessor.Commands.CompleteTutorCommand")

namespace {

// Spells the flag as a word: "Command" and true give "Command , Value: True". The parentheses make
// the choice of word happen before the joining.
std::string WithValue(const std::string& command, bool value) {
    return command + " , Value: " + (value ? "True" : "False");
}

}  // namespace

std::string SetSoundCommand::ToString() const {
    return WithValue(BaseCommand::ToString(), _value);
}

void SetSoundCommand::ExecuteInternal() const {
    // The setting means "on" but the manager takes "muted", hence the negation: true unmutes the
    // effects and is stored as true.
    sound::SoundManager::Instance().SetMuteSfx(!_value);
    PlayerProgress().SettingsState.Sound = _value;
}

std::string SetMusicCommand::ToString() const {
    return WithValue(BaseCommand::ToString(), _value);
}

void SetMusicCommand::ExecuteInternal() const {
    // Inverted for the same reason as in SetSoundCommand; the stored value stays "on".
    sound::SoundManager::Instance().SetMuteMusic(!_value);
    PlayerProgress().SettingsState.Music = _value;
}

std::string SetVibroCommand::ToString() const {
    return WithValue(BaseCommand::ToString(), _value);
}

void SetVibroCommand::ExecuteInternal() const {
    PlayerProgress().SettingsState.Vibro = _value;
}

std::string SetJoystickCommand::ToString() const {
    return WithValue(BaseCommand::ToString(), _value);
}

void SetJoystickCommand::ExecuteInternal() const {
    PlayerProgress().SettingsState.Joystick = _value;
}

BaseCommand::Preconditions SetLanguageCommand::GetPreconditionFuncs() const {
    // Refuses the language already in use, so no change event goes out when nothing changes.
    return {[this] { return RequirementChecks::NewLanguageNotEqualCurrent(PlayerProgress(), _language); }};
}

void SetLanguageCommand::ExecuteInternal() const {
    // Stored before the event is published, so a listener that reads the progress finds the new
    // language.
    PlayerProgress().Language = _language;
    GlobalEventManager::Publish(events::LanguageChangedEvent{_language});
}

BaseCommand::Preconditions CompleteTutorCommand::GetPreconditionFuncs() const {
    // Keeps a tutorial from being completed, and counted by analytics, a second time.
    return {[this] { return RequirementChecks::TutorIsNotComplete(_id); }};
}

void CompleteTutorCommand::ExecuteInternal() const {
    PlayerProgress().TutorState.Complete(_id);
    AnalyticsHelper::OnTutorialComplete(_id);
}

}  // namespace command_processor
