#pragma once

#include "frame/prelude.h"
#include "idle/idle_commands.h"
#include "ui/popup_queue_action.h"

namespace lobby {

/// Opens the idle mode: its welcome popup, and then its tab.
class TryShowIdleWelcomeAction final : public ui::PopupQueueAction {
public:
    managers::QueueActionPriority GetPriority() const override { return managers::QueueActionPriority::IdleWelcome; }
    bool CheckPrecondition() const override { return _cmd.Check(); }

private:
    Task<> DoExecute() override;

    command_processor::SetIdleWelcomeSeenCommand _cmd;
};

}  // namespace lobby
