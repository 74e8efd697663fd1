#pragma once

#include <string>

#include "engine/core/callback.h"
#include "frame/configs/hero_stats.h"
#include "frame/events/global_event_manager.h"
#include "ui/ui_overlay_config.h"

// The events that more than one part of the game shares. Those of a single feature live beside it.

namespace configs {
enum class HeroId : int;
enum class ItemId : int;
}  // namespace configs
namespace core {
enum class PlayerStatType : int;
}
namespace fsm {
class GameLoaderBase;
class GameStateBase;
}  // namespace fsm
namespace helpers {
enum class ItemChangeReason : int;
enum class MobileOrientation : int;
}  // namespace helpers
namespace idle {
enum class IdleCameraShakeStrength : int;
}
namespace lobby {
enum class BankGroupId : int;
enum class BankSourceType : int;
enum class SagaMapCameraShakeStrength : int;
class SagaMapLevel;
}  // namespace lobby
namespace localization {
enum class Language : int;
}
namespace sound {
enum class SoundId : int;
}
namespace ui {
class UiBase;
}

namespace events {

// Start-up and game states

struct GameLoaderCompletedEvent final {
    engine::Ref<fsm::GameLoaderBase> GameLoader;
};
/// `Val` is the share of the loading bar, from 0 to 1.
struct GameLoadingProgressChanged final {
    float Val;
};
/// `FromState` is empty for the first state.
struct OnGameStateEnterStartedEvent final {
    engine::Ref<fsm::GameStateBase> GameState;
    engine::Ref<fsm::GameStateBase> FromState;
};
struct OnGameStateEnterFinishedEvent final {
    engine::Ref<fsm::GameStateBase> GameState;
    engine::Ref<fsm::GameStateBase> FromState;
};
struct OnGameStateExitStartedEvent final {
    engine::Ref<fsm::GameStateBase> GameState;
};
struct OnGameStateExitFinishedEvent final {
    engine::Ref<fsm::GameStateBase> GameState;
};
struct SceneLoadCompleteEvent final {
    std::string SceneId;
};

// Device, language and sound

struct OrientationChangedEvent final {
    helpers::MobileOrientation Orientation;
};
/// `Completed` is called once the lack of a connection has been dealt with.
struct NoInternetEvent final {
    engine::Callback<> Completed;
};
/// The player chose a language.
struct LanguageChangedEvent final {
    localization::Language Language;
};
/// The texts of the chosen language are loaded.
struct LanguageChangeAppliedEvent final {};
struct SoundStartEvent final {
    sound::SoundId SoundId;
};

// Progress

/// Follows every executed command.
struct PlayerProgressChangedEvent final {};
/// Locks or unlocks saving.
struct LockPlayerProgressEvent final {
    bool Lock;
};
/// Comes before a payment or a list of rewards is applied.
struct ItemsCountWillChangeEvent final {};
struct ItemCountChangedLogicEvent final {
    configs::ItemId Id;
    int CountBefore;
    int Delta;
    helpers::ItemChangeReason ItemChangeReason;
};
struct ItemCountChangedVisualEvent final {
    std::string Id;
    int OldCount;
    int NewCount;
    helpers::ItemChangeReason ItemChangeReason;
};
/// An item's unlimited period grew by `Delta` seconds.
struct ItemInfinityChangedLogicEvent final {
    configs::ItemId Id;
    int CountBeforeSeconds;
    int Delta;
    helpers::ItemChangeReason ItemChangeReason;
};
class EnergyCountChangedEvent final {
public:
    EnergyCountChangedEvent(int delta, helpers::ItemChangeReason reason) : Delta(delta), _itemChangeReason(reason) {}

    int Delta;

private:
    [[maybe_unused]] helpers::ItemChangeReason _itemChangeReason;
};
struct TutorialStepEvent final {};

// Heroes

struct HeroUnlockedEvent final {
    configs::HeroId HeroId;
};
struct HeroLevelUpEvent final {
    configs::HeroId HeroId;
    int NewLevel;
    configs::HeroStats StatsDelta;
};
struct HeroGradeUpEvent final {
    configs::HeroId HeroId;
    int NewGrade;
    configs::HeroStats StatsDelta;
};
struct HeroSelectedEvent final {
    configs::HeroId HeroId;
};
/// The heroes screen shows this hero.
struct HeroShownEvent final {
    configs::HeroId HeroId;
};
struct SelectedHeroClickedEvent final {};

// Bank

/// A request to open the bank at a group.
struct OpenBankEvent final {
    lobby::BankSourceType Source;
    lobby::BankGroupId GroupId;
    engine::Function<bool()> CheckAutoCompleteBank;
    engine::Callback<> OnBankClose;
};
struct SnapToBankToGroupEvent final {
    lobby::BankGroupId GroupId;
};
/// A bank item was bought for in-game currency.
struct BankItemPurchaseCompleteEvent final {
    std::string ID;
};
/// A free or ad-paid offer was claimed.
struct BonusBankOfferClaimedEvent final {};

// Lobby, level map and idle scene

struct LobbyMainUISelectedTabEvent final {
    engine::Ref<ui::UiBase> UI;
};
struct SagaMapLevelClickedEvent final {
    engine::Ref<lobby::SagaMapLevel> Level;
};
struct SagaMapZoomedInEvent final {};
struct SagaMapZoomedOutEvent final {};
struct SagaMapCameraShakeEvent final {
    lobby::SagaMapCameraShakeStrength Strength;
};
struct IdleCameraShakeEvent final {
    idle::IdleCameraShakeStrength Strength;
};

// Level

/// Never published itself: subscribe to the two records below.
struct PlayerStatChangedCoreEventBase {
    core::PlayerStatType Type;
};
template <class Value>
struct PlayerStatChangedCoreEvent final : PlayerStatChangedCoreEventBase {
    PlayerStatChangedCoreEvent(core::PlayerStatType type, Value oldValue, Value newValue)
        : PlayerStatChangedCoreEventBase{type}, OldValue(oldValue), NewValue(newValue) {}

    Value OldValue;
    Value NewValue;
};
using PlayerStatFloatChangedCoreEvent = PlayerStatChangedCoreEvent<float>;
using PlayerStatIntChangedCoreEvent = PlayerStatChangedCoreEvent<int>;
/// Every enemy of a wave has been spawned.
struct SpawnWaveCompleteEvent final {
    std::string EnemyId;
    int Count;
};

// Screens

/// `Ui` is the screen's class name.
struct UIStartedCreating final {
    std::string Ui;
};
struct UICreatedEvent final {
    engine::Ref<ui::UiBase> Ui;
};
struct UIShowEvent final {
    engine::Ref<ui::UiBase> Ui;
};
struct UIHideEvent final {
    engine::Ref<ui::UiBase> Ui;
};
/// A popup starts its closing tween.
struct UIClosingEvent final {
    engine::Ref<ui::UiBase> Ui;
};
/// The screen is gone at the end of this frame.
struct UIClosedEvent final {
    engine::Ref<ui::UiBase> Ui;
};
struct UIOverlayShowEvent final {
    ui::UIOverlayConfig UiOverlayConfig;
};
struct UIOverlayHideEvent final {
    ui::UIOverlayConfig UiOverlayConfig;
};
/// Shows or hides the blocking screen.
struct ShowBlockUIEvent final {
    bool Show;
    std::string Text;
};

}  // namespace events
