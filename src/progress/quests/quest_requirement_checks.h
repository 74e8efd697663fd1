#pragma once

#include "progress/precondition_result.h"

namespace command_processor {

/// The preconditions of claiming and renewing quests.
struct QuestRequirementChecks final {
    static PreconditionResult QuestIsAccomplishedButNotClaimed(const std::string& id);
    static PreconditionResult DailyQuestsExpired();
    /// From the eighth day after their spawn.
    static PreconditionResult WeeklyQuestsExpired();
    static PreconditionResult CurrentSessionIsFirstForToday();
};

}  // namespace command_processor
