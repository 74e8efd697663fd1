#pragma once

#include <array>

#include "lobby/map/saga_level_wrapper.h"
#include "ui/ui_base.h"

namespace engine {
class Label;
class StateGraph;
}  // namespace engine
namespace events {
struct SagaMapLevelClickedEvent;
}
namespace ui {
class LocalizedText;
class UniversalButton;
}  // namespace ui

namespace lobby {

class LevelTaskView;
class SagaMapController;
class SelectedHeroButton;

/// The tab over the map. Zoomed in, it tells of the selected level and starts it; zoomed out, it leaves the whole
/// view to the map.
class LevelMapUI final : public ui::UiBase {
public:
    LevelMapUI();

    Ref<SagaMapController> MapController() const { return _mapController; }
    Ref<SceneObject> GetStartBtn() const;

    /// The screen takes no input while either runs.
    Task<> ZoomToLevel(SagaLevelWrapper level, bool animate);
    Task<> ZoomOut(bool animate);

    /// The way to a new level, in order. The screen takes no input from here until the next zoom ends.
    Task<> AnimateCompleteLevel(SagaLevelWrapper level);
    Task<> MoveToLevelId(SagaLevelWrapper level);
    Task<> AnimateUnlock(SagaLevelWrapper level);

    /// Opens a chest of the selected level. An index without a chest does nothing.
    Task<> OpenLevelTaskChest(int task);

    void OnEnabled() override;
    void OnDisabled() override;
    void OnEvent(const events::SagaMapLevelClickedEvent& event);

private:
    Task<> InitializeInternal() override;
    void InitializeMap();
    Task<> ActualizeSelected(SagaLevelWrapper level, bool animate);
    void OnZoomBtnClicked();
    void OnStartClicked();
    SagaLevelWrapper SelectedLevel() const;
    std::array<Ref<LevelTaskView>, 3> TaskViews() const { return {_task0, _task1, _task2}; }

    Ref<ui::UniversalButton> _startBtn;
    Ref<engine::Label> _startPrice;
    Ref<ui::UniversalButton> _zoomOutBtn;
    Ref<ui::UniversalButton> _zoomBtnSmall;
    Ref<ui::UniversalButton> _settingsBtn;
    Ref<ui::LocalizedText> _name;
    Ref<ui::LocalizedText> _description;
    Ref<LevelTaskView> _task0;
    Ref<LevelTaskView> _task1;
    Ref<LevelTaskView> _task2;
    Ref<SelectedHeroButton> _selectedHeroBtn;
    Ref<engine::StateGraph> _animator;

    Ref<SagaMapController> _mapController;
    bool _isZoomedIn = false;
    ENGINE_FIELDS(LevelMapUI, UiBase, _startBtn, _startPrice, _zoomOutBtn, _zoomBtnSmall, _settingsBtn, _name,
                  _description, _task0, _task1, _task2, _selectedHeroBtn, _animator)
};

}  // namespace lobby
