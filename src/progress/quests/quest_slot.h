#pragma once

#include "frame/configs/config_base.h"
#include "ui/popup_queue_action.h"

namespace configs {
class QuestConfig;
}  // namespace configs
namespace engine {
class Image;
class Label;
class Slider;
}  // namespace engine
namespace pp {
class QuestStateBase;
}  // namespace pp
namespace ui {
class LocalizedText;
class UniversalButton;
}  // namespace ui

namespace lobby {

/// Shows the rewards of a quest that was just claimed.
class ShowQuestRewardActionQueue final : public ui::PopupQueueAction {
public:
    explicit ShowQuestRewardActionQueue(configs::Rewards rewards) : _rewards(std::move(rewards)) {}
    managers::QueueActionPriority GetPriority() const override {
        return managers::QueueActionPriority::QuestShowReward;
    }

private:
    Task<> DoExecute() override;

    configs::Rewards _rewards;
};

/// One quest's row: how far it is, and a button or a check mark once it is done.
class QuestSlot final : public Component {
public:
    void Initialize(const pp::QuestStateBase& state);
    const std::string& Id() const;

private:
    void Claim();

    Ref<engine::Image> _icon;
    Ref<engine::Slider> _progress;
    Ref<engine::Label> _progressText;
    Ref<ui::LocalizedText> _name;
    Ref<ui::UniversalButton> _claimBtn;
    Ref<SceneObject> _checkMark;
    const configs::QuestConfig* _config = nullptr;
    ENGINE_FIELDS(QuestSlot, Component, _icon, _progress, _progressText, _name, _claimBtn, _checkMark)
};

}  // namespace lobby
