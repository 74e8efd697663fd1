/*
 * Gives the checks that run before a command one shared answer: `Ok`, or a single named reason. A
 * check passes its condition to `OkIf` together with the reason to report if it fails, or returns
 * a reason directly when it must stop early. The enumerators are listed a second time for the
 * engine's enum macro, so a change to one list has to be made in the other.
 */
#pragma once

#include "engine/core/fields.h"

namespace command_processor {

/// `Ok`, or the reason why a command would refuse to run.
enum class PreconditionResult : int {
    // Counting starts at 1, so a zero-initialised result names no enumerator and does not compare
    // equal to `Ok`.
    Ok = 1,
    OldVersionIsHigherNewVersion,
    LanguageIsSame,
    RegDateInNotValid,
    NotEnoughItems,
    ConstFalse,
    StringIsNullOrEmpty,
    IvalidActiveWorld,
    NotAllWorldStepsComplete,
    NextWorldDoesnExist,
    AllWorldStepsComplete,
    LevelIsLocked,
    LevelTaskIsUnavailable,
    LEvelTaskRewardAlreadyClaimed,
    LevelTaskStatusInvalid,
    LevelTaskAlreadyComplete,
    LevelIsNotCurrent,
    LevelUnlockAnimationAlreadyShown,
    HeroIsSelected,
    HeroNotUnlocked,
    HeroCantLevelUp,
    HeroCurrentGradeNotComplete,
    HeroCurrentGradeIsComplete,
    HeroIsUpgradeMax,
    LevelNotComplete,
    BankItemNotExist,
    HeroIsUnlocked,
    HeroNotUnlockableForPrice,
    TutorAlreadyComplete,
    // Set by hand: the entry before it comes out as 29, so 30 and 31 belong to no name and the
    // next entry continues at 33. A name inserted without a number shifts those after it, up to
    // the next explicit value.
    FreeBankOfferIsNotAvailable = 32,
    AdsBankOfferNotAvailable,
    DailyBonusAlreadyClaimed,
    TutorNotComplete,
    GachaIdInvalid,
    AdsGatchaNotAvailable,
    QuestsNotExpired,
    QuestAlreadyClaimed,
    QuestNotExist,
    QuestIdInvalid,
    QuestTaskNotAcomplished,
    CurrentSessionIsNotFirstForToday,
    AdsForEnergyNotAvailable,
    IdleWelcomeIsSeen,
    IdleMinLevelNotReached,
    IdleWelcomeNotSeen,
    IdleStarted,
    MinIdlePeriodNotPasses,
    IdleHeroIsAssigned,
    NoEmptyIdleHeroSlots,
    IdleHeroNotAssigned,
    IdleIsUpgradedMax,
    IdleHeroIsLast,
};
ENGINE_ENUM(PreconditionResult, Ok, OldVersionIsHigherNewVersion, LanguageIsSame, RegDateInNotValid, NotEnoughItems,
            ConstFalse, StringIsNullOrEmpty, IvalidActiveWorld, NotAllWorldStepsComplete, NextWorldDoesnExist,
            AllWorldStepsComplete, LevelIsLocked, LevelTaskIsUnavailable, LEvelTaskRewardAlreadyClaimed,
            LevelTaskStatusInvalid, LevelTaskAlreadyComplete, LevelIsNotCurrent, LevelUnlockAnimationAlreadyShown,
            HeroIsSelected, HeroNotUnlocked, HeroCantLevelUp, HeroCurrentGradeNotComplete, HeroCurrentGradeIsComplete,
            HeroIsUpgradeMax, LevelNotComplete, BankItemNotExist, HeroIsUnlocked, HeroNotUnlockableForPrice,
            TutorAlreadyComplete, FreeBankOfferIsNotAvailable, AdsBankOfferNotAvailable, DailyBonusAlreadyClaimed,
            TutorNotComplete, GachaIdInvalid, AdsGatchaNotAvailable, QuestsNotExpired, QuestAlreadyClaimed,
            QuestNotExist, QuestIdInvalid, QuestTaskNotAcomplished, CurrentSessionIsNotFirstForToday,
            AdsForEnergyNotAvailable, IdleWelcomeIsSeen, IdleMinLevelNotReached, IdleWelcomeNotSeen, IdleStarted,
            MinIdlePeriodNotPasses, IdleHeroIsAssigned, NoEmptyIdleHeroSlots, IdleHeroNotAssigned, IdleIsUpgradedMax,
            IdleHeroIsLast)

constexpr PreconditionResult OkIf(bool holds, PreconditionResult refusal) {
    // `holds` is the condition for running, not for refusing: 3 < 5 gives `Ok`, 5 < 5 gives
    // `refusal`.
    return holds ? PreconditionResult::Ok : refusal;
}

}  // namespace command_processor
