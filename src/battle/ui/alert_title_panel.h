#pragma once

#include "engine/tween/tween.h"
#include "frame/prelude.h"

namespace engine {
class UiGroup;
}  // namespace engine
namespace ui {
class LocalizedText;
}  // namespace ui

namespace core {

enum class AlertTitleType : int { NewWave, Boss, CompleteTask };
ENGINE_ENUM(AlertTitleType, NewWave, Boss, CompleteTask)

/// The banner that fades in over the battle. A new alert cuts a running one off. All texts are text ids.
class AlertTitlePanel final : public Component {
public:
    static constexpr float AnimateTime = 1.f;

    void Initialize();
    void Show(AlertTitleType alertTitleType, const std::string& description);
    void Show(const std::string& description, const std::string& title);

private:
    void ShowView(const Ref<SceneObject>& view, const std::string& description);
    void HideViews();

    Ref<engine::UiGroup> _canvasGroup;
    Ref<ui::LocalizedText> _title;
    Ref<ui::LocalizedText> _description;
    Ref<SceneObject> _boss, _wave, _task, _custom;
    engine::Tween _tween;
    ENGINE_FIELDS(AlertTitlePanel, Component, _canvasGroup, _title, _description, _boss, _wave, _task, _custom)
};

}  // namespace core
