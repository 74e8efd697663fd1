#pragma once

#include "frame/prelude.h"
#include "frame/queue/base_action_queue_manager.h"

namespace events {
struct UIClosedEvent;
}

namespace core {

enum class BossCrateType : int;

/// Shows the level's reward popups one at a time.
class CoreActionQueueManager final : public managers::BaseActionQueueManager {
private:
    bool CanBeTriggeredNow() const override { return true; }
};

/// Opens the skill choice for some level-ups and holds the queue until it is closed.
class SelectSkillAction final : public managers::BaseQueueAction {
public:
    explicit SelectSkillAction(int levelUpCount);
    void OnEvent(const events::UIClosedEvent& event);

private:
    Task<> DoExecute() override;

    const int _levelUpCount;
    bool _complete = false;
};

/// Opens a boss crate's roulette and holds the queue until it is closed.
class TakeBossCrateAction final : public managers::BaseQueueAction {
public:
    explicit TakeBossCrateAction(BossCrateType bossCrateType);
    void OnEvent(const events::UIClosedEvent& event);

private:
    Task<> DoExecute() override;

    const BossCrateType _bossCrateType;
    bool _complete = false;
};

}  // namespace core
