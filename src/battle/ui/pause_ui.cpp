/*
 * Fills the pause screen with skills, rewards at stake, the replay price and the sound toggles.
 * Home and replay both pass through Confirm, which hides this popup behind a question and then
 * either brings it back or closes it and runs the leaving action. Music is muted after the popup
 * has tweened in and unmuted before it closes.
 */
#include "battle/ui/pause_ui.h"

#include "battle/core.h"
#include "characters/hero/player_controller.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/core/register.h"
#include "engine/render/sprite.h"
#include "frame/configs/configs.h"
#include "frame/configs/constants.h"
#include "frame/configs/main_config.h"
#include "frame/game_session.h"
#include "progress/commands/settings_commands.h"
#include "progress/player_progress.h"
#include "skills/economy/collected_skill_slot.h"
#include "skills/economy/skills_colors.h"
#include "skills/framework/skill_config_base.h"
#include "ui/sound/sound_manager.h"
#include "ui/ui_manager.h"
#include "ui/widgets/reward_slot.h"
#include "ui/widgets/universal_button.h"
#include "ui/windows/common_message_ui.h"

namespace core {

namespace {

// Does nothing while the music setting is off, so closing the popup cannot unmute music that the
// player has turned off. The setting is read at each call and may have changed during the pause.
void SilenceMusic(bool silent) {
    if (GameSession::PlayerProgress().SettingsState().Music) sound::SoundManager::Instance().SetMuteMusic(silent);
}

// The stored value is applied before the click handler is added, so setting up the toggle cannot
// run the command. Each click then passes on the button's current state.
template <class Command>
void BindToggle(const Ref<ui::UniversalButton>& toggle, bool value) {
    toggle->SelectToggle(value, false);
    toggle->OnClickEvent.Add([](ui::UniversalButton& clicked) { Command(clicked.Selected()).TryExecute(); });
}

}  // namespace

ENGINE_REGISTER(PauseUI)

Task<> PauseUI::InitializeInternal() {
    for (const auto& button : {_closeBtn, _continueBtn}) button->SetCallback({this, &PauseUI::TweenOutAndClose});
    // Each skill that FillRows hands back is logged as one too many, and the popup opens all the
    // same.
    for (const SkillId left :
         CollectedSkillSlot::FillRows(*Core::Instance().DefaultPlayer()->Skills(), _currentActiveSkills,
                                      _currentPassiveSkills, *_skillsSmallColors)) {
        engine::LogError("More then 6 selected skills of type: {}",
                         engine::EnumName(SkillConfigBase::Of(left).SkillType()));
    }
    ShowRewardsAtStake(*_rewardSlotTemplate, *_rewardsPanel);

    _homeBtn->SetCallback({this, &PauseUI::OnHome});
    // Energy is checked before the question is asked, but it is spent only when the player
    // confirms.
    _replayBtn->SetCallback({this, [this] { WithReplayEnergy({this, &PauseUI::ConfirmReplay}); }});
    _replayPriceIcon->SetSprite(configs::Constants::Instance().EnergyIcon);
    _replayPriceCount->SetText(fmt::format("x{}", GameSession::Configs().Main().StartLevelEnergyPrice()));
    SetUpToggles();

    co_await TweenInAsync();
    // If the popup closed during the tween, its unmuting has already run, and muting now would
    // leave the music silent.
    if (!IsClosed()) SilenceMusic(true);
}

void PauseUI::SetUpToggles() {
    const pp::ISettingsState& settings = GameSession::PlayerProgress().SettingsState();
    BindToggle<command_processor::SetSoundCommand>(_soundButton, settings.Sound);
    BindToggle<command_processor::SetMusicCommand>(_musicButton, settings.Music);
}

void PauseUI::OnBeforeClose() {
    LevelPopupBase::OnBeforeClose();
    SilenceMusic(false);
}

void PauseUI::OnHome() {
    Confirm("home.btn", "cancel", "exit", [] { Core::Instance().ExitCore(false); });
}

void PauseUI::ConfirmReplay() {
    Confirm("replay", "continue", "replay", [] {
        PayForReplay();
        Core::Instance().ExitCore(true);
    });
}

void PauseUI::Confirm(std::string title, std::string stayLabel, std::string leaveLabel, Callback<> leave) {
    using ui::CommonMessageUI;
    const Callback<CommonMessageUI&> onStay(this, [this](CommonMessageUI& message) {
        message.TweenOutAndClose();
        Show();
        TweenIn();
    });
    // The action is captured by value because the answer comes after Confirm has returned. This
    // popup is closed before the action exits the level.
    const Callback<CommonMessageUI&> onLeave(this, [this, leave](CommonMessageUI& message) {
        message.TweenOutAndClose();
        CloseUI();
        leave();
    });
    // Hiding rather than closing keeps this popup available to both answers.
    TweenOutAndHide();
    GameSession::UiManager()
        .GetOrCreateUiAsync<CommonMessageUI>(
            ui::CommonMessageUIModel(std::move(title), localization::LocaleData("you.will.lose.rewards"),
                                     {{ui::ButtonColorId::Green, {std::move(stayLabel), onStay}},
                                      {ui::ButtonColorId::Red, {std::move(leaveLabel), onLeave}}}))
        .Forget();
}

}  // namespace core
