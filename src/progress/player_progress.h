#pragma once

#include <optional>

#include "frame/utils/version.h"
#include "idle/idle_state.h"
#include "progress/daily_bonus/daily_bonus_state.h"
#include "progress/gacha/gachas_state.h"
#include "progress/quests/quests_state.h"
#include "progress/states/energy_state.h"
#include "progress/states/free_bank_offer_state.h"
#include "progress/states/heroes_state.h"
#include "progress/states/items_state.h"
#include "progress/states/levels_state.h"
#include "progress/states/notifications_state.h"
#include "progress/states/settings_state.h"
#include "progress/states/tutor_state.h"
#include "ui/localization/language.h"

namespace engine {
class Json;
}

namespace pp {

class PlayerProgress;

/// The progress as everything but a command sees it. The read-only view of a section, such as `IItemsState`, is that
/// section as a constant.
class IPlayerProgress {
public:
    const std::string& UserId() const;
    localization::Language Language() const;
    utils::Version CurrentClientVersion() const;
    utils::Version InitialClientVersion() const;
    std::int64_t PreviousSessionTimeStamp() const;
    std::int64_t CurrentSessionTimestamp() const;

    ISettingsState& SettingsState() const;
    IItemsState& ItemsState() const;
    IEnergyState& EnergyState() const;
    ILevelsState& LevelsState() const;
    IHeroesState& HeroesState() const;
    ITutorState& TutorState() const;
    IFreeBankOfferState& FreeBankOfferState() const;
    IDailyBonusState& DailyBonusState() const;
    IGachasState& GachasState() const;
    IQuestsState& QuestsState() const;
    IIdleState& IdleState() const;
    INotificationsState& NotificationsState() const;

private:
    friend class PlayerProgress;
    IPlayerProgress() = default;
    const PlayerProgress& Document() const;
};

/// Everything that is saved of a player. The names and order of its fields, and of its sections' fields, are the file
/// format. Times are UTC seconds. A section that a stored document lacks is read as a new one.
class PlayerProgress final : public IPlayerProgress {
public:
    /// Only to be filled from a stored document.
    PlayerProgress();
    /// A new player, who has nothing until `InitialCommand` has run.
    explicit PlayerProgress(std::string id);

    /// Safe on any thread. Throws `DataError`.
    static PlayerProgress FromJson(const engine::Json& json);
    engine::Json ToJson() const;

    std::string UserId;
    std::int64_t RegDate = 0;
    localization::Language Language = localization::Language::EN;
    std::optional<utils::Version> InitialClientVersion;
    utils::Version CurrentClientVersion;
    std::int64_t CurrentSessionTimeStamp = 0;
    std::int64_t PreviousSessionTimeStamp = 0;
    pp::SettingsState SettingsState;
    pp::ItemsState ItemsState;
    pp::EnergyState EnergyState;
    pp::LevelsState LevelsState;
    pp::HeroesState HeroesState;
    pp::TutorState TutorState;
    pp::FreeBankOfferState FreeBankOfferState;
    pp::DailyBonusState DailyBonusState;
    pp::GachasState GachasState;
    pp::QuestsState QuestsState;
    pp::IdleState IdleState;
    pp::NotificationsState NotificationsState;

    ENGINE_RECORD(PlayerProgress, UserId, RegDate, Language, InitialClientVersion, CurrentClientVersion,
                  CurrentSessionTimeStamp, PreviousSessionTimeStamp, SettingsState, ItemsState, EnergyState,
                  LevelsState, HeroesState, TutorState, FreeBankOfferState, DailyBonusState, GachasState, QuestsState,
                  IdleState, NotificationsState)
};

}  // namespace pp
