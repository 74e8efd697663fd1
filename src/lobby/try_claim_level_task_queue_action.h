#pragma once

#include "frame/prelude.h"
#include "ui/popup_queue_action.h"

namespace lobby {

/// Pays the completed tasks of one level, one after another, each with its chest and its popup.
class TryClaimLevelTaskQueueAction final : public ui::PopupQueueAction {
public:
    explicit TryClaimLevelTaskQueueAction(int level) : _levelId(level) {}

    managers::QueueActionPriority GetPriority() const override {
        return managers::QueueActionPriority::LevelMapTaskComplete;
    }
    bool CheckPrecondition() const override;

private:
    Task<> DoExecute() override;

    int _levelId;
};

}  // namespace lobby
