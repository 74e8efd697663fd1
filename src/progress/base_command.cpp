/*
 * Runs a command's preconditions and, if they pass, its change. Check, TryExecute and Execute
 * judge by the same two helpers, CheckPreconditions and Verdict. Execute logs standard exceptions
 * instead of passing them on, and publishes PlayerProgressChangedEvent only after ExecuteInternal
 * has returned normally.
 */
#include "progress/base_command.h"

#include "engine/core/type_info.h"
#include "frame/events/common_events.h"
#include "frame/game_session.h"
#include "frame/services/log.h"

namespace command_processor {

namespace {

// Evaluation stops at the first refusal, so the last result decides: Ok followed by a refusal is a
// refusal. A command without preconditions passes.
PreconditionResult Verdict(const std::vector<PreconditionResult>& results) {
    return results.empty() ? PreconditionResult::Ok : results.back();
}

}  // namespace

std::string BaseCommand::ToString() const {
    // BaseCommand is polymorphic, so typeid names the derived command.
    return "CommandName: " + engine::FullNameOf(typeid(*this));
}

bool BaseCommand::Check() const {
    return Verdict(CheckPreconditions()) == PreconditionResult::Ok;
}

bool BaseCommand::Check(PreconditionResult& failReason) const {
    failReason = Verdict(CheckPreconditions());
    return failReason == PreconditionResult::Ok;
}

void BaseCommand::Execute() const {
    if (const auto results = CheckPreconditions(); Verdict(results) != PreconditionResult::Ok) {
        LogCheckResults(results);
        return;
    }
    try {
        ExecuteInternal();
    } catch (const std::exception& error) {
        utils::Log::Error("Command exception: {} ERROR: {}", ToString(), error.what());
        return;
    }
    utils::Log::Info("Command executed: {}", ToString());
    events::GlobalEventManager::Publish(events::PlayerProgressChangedEvent{});
}

bool BaseCommand::TryExecute() const {
    if (!Check()) return false;
    // Execute evaluates the preconditions once more and returns nothing, so true means that they
    // passed above, not that the change went through.
    Execute();
    return true;
}

pp::PlayerProgress& BaseCommand::PlayerProgress() const {
    return GameSession::GetPlayerProgress(this);
}

std::vector<PreconditionResult> BaseCommand::CheckPreconditions() const {
    std::vector<PreconditionResult> results;
    for (const auto& precondition : GetPreconditionFuncs()) {
        // Stopping here lets a later precondition rely on the earlier ones.
        if (results.emplace_back(precondition()) != PreconditionResult::Ok) break;
    }
    return results;
}

void BaseCommand::LogCheckResults(const std::vector<PreconditionResult>& results) const {
    std::string entry =
        "Tried to Execute command with failed preconditions: " + engine::FullNameOf(typeid(*this)) + '\n';
    for (const PreconditionResult result : results) entry += "     - " + engine::EnumName(result) + '\n';
    utils::Log::Error(entry);
}

}  // namespace command_processor
