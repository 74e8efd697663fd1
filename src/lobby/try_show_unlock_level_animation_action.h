#pragma once

#include "frame/prelude.h"
#include "frame/queue/base_queue_action.h"
#include "progress/commands/level_commands.h"

namespace lobby {

/// Shows, once, how the squad leaves the level that it has won and reaches the next.
class TryShowUnlockLevelAnimationAction final : public managers::BaseQueueAction {
public:
    explicit TryShowUnlockLevelAnimationAction(int levelId) : _levelId(levelId), _cmd(levelId) {}

    managers::QueueActionPriority GetPriority() const override {
        return managers::QueueActionPriority::LevelMapUnlockLevel;
    }
    bool CheckPrecondition() const override { return _cmd.Check(); }

private:
    Task<> DoExecute() override;

    int _levelId;
    command_processor::ShowLevelUnlockAnimationCommand _cmd;
};

}  // namespace lobby
