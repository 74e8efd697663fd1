#pragma once

#include <functional>
#include <string>
#include <vector>

#include "progress/precondition_result.h"

namespace pp {
class PlayerProgress;
}

namespace command_processor {

/// One change of the player's progress: built with its arguments, perhaps checked, executed once and dropped. Only
/// commands get the writable document, and the event that follows each of them is what has it saved. A command may run
/// inside another, from a listener of its events. The name under which a command registers is the one that is logged.
///
///     if (!StartLevelCommand(levelId).TryExecute()) OfferEnergy();
class BaseCommand {
public:
    virtual ~BaseCommand() = default;

    virtual std::string ToString() const;

    /// Whether the command would run. Logs nothing.
    bool Check() const;
    bool Check(PreconditionResult& failReason) const;
    /// Logs a refusal or a failure, and leaves the caller none the wiser. What a failed command has changed stays.
    void Execute() const;
    /// Refuses silently.
    bool TryExecute() const;

protected:
    /// Each is evaluated only if those before it have passed, and may rely on that.
    using Preconditions = std::vector<std::function<PreconditionResult()>>;

    virtual Preconditions GetPreconditionFuncs() const { return {}; }
    virtual void ExecuteInternal() const = 0;

    pp::PlayerProgress& PlayerProgress() const;

private:
    /// The results up to and including the first refusal.
    std::vector<PreconditionResult> CheckPreconditions() const;
    void LogCheckResults(const std::vector<PreconditionResult>& results) const;
};

}  // namespace command_processor
