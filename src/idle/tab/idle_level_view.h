#pragma once

#include "frame/prelude.h"

namespace configs {
class IdleLevelConfig;
enum class ItemId : int;
}  // namespace configs
namespace engine {
class Image;
class StateGraph;
}  // namespace engine
namespace ui {
class LocalizedText;
}

namespace idle {

enum class IdleLevelStatus : int { Unavailable, Current, Purchased };

/// One row of the upgrade list: an idle level and what it adds. The current one is the next to be bought.
class IdleLevelView final : public Component {
public:
    void Initialize(const configs::IdleLevelConfig& config, int levelNum, bool isLast);
    void UpdateStatus();
    IdleLevelStatus Status() const { return _status; }

private:
    void ShowRate(float rate, configs::ItemId item, std::string_view textId);
    void ShowAddedSlots(int addedVehicles);

    Ref<engine::StateGraph> _animator;
    Ref<engine::Image> _icon;  // optional
    Ref<ui::LocalizedText> _levelNumText;
    Ref<ui::LocalizedText> _descriptionText;
    Ref<ui::LocalizedText> _heroSlotText;
    Ref<SceneObject> _treeLine;
    int _levelNum = 0;
    IdleLevelStatus _status = IdleLevelStatus::Unavailable;
    ENGINE_FIELDS(IdleLevelView, Component, _animator, _icon, _levelNumText, _descriptionText, _heroSlotText, _treeLine)
};

}  // namespace idle
