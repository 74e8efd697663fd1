#pragma once

#include <vector>

#include "lobby/map/event_system_listener.h"
#include "progress/states/levels_state.h"

namespace configs {
class LevelConfig;
}
namespace engine {
class StateGraph;
}
namespace ui {
class LocalizedText;
}

namespace lobby {

/// A marker on the map: a numbered button, and the scenery around it. It serves another level in each cycle.
class SagaMapLevel final : public EventSystemListener {
public:
    void Initialize(const configs::LevelConfig& levelConfig, int index);
    void ActualizeStatus();

    /// For the selected level: the button gives way to the scenery, and comes back.
    void ZoomIn(bool animate);
    void ZoomOut(bool animate);
    /// For its neighbours: the button alone.
    void Hide(bool animate);
    void Show(bool animate);

    Task<> AnimateComplete();
    Task<> AnimateUnlock();

    int ID() const { return _id; }
    int Index() const { return _index; }
    /// The true status, which the button's look may not have caught up with.
    pp::LevelStatus LogicStatus() const { return _logicStatus; }
    bool IsInteractible() const { return _isInteractible; }
    void SetIsInteractible(bool value) { _isInteractible = value; }
    const std::vector<Ref<SceneObject>>& WaypointsToLevel() const { return _waypointsToLevel; }

    void OnPointerClick(const engine::PointerEvent& event) override;

private:
    pp::LevelStatus ShownStatus() const;

    // A graph plays one clip at a time, so the button's status and its coming and going have one each.
    Ref<engine::StateGraph> _buttonAnimator;
    Ref<engine::StateGraph> _buttonZoomAnimator;
    Ref<engine::StateGraph> _levelAnimator;  // optional
    std::vector<Ref<ui::LocalizedText>> _texts;
    float _completeAnimationDuration = 0.f;
    float _unlockAnimationDuration = 0.f;
    std::vector<Ref<SceneObject>> _waypointsToLevel;

    int _id = 0;
    int _index = 0;
    pp::LevelStatus _logicStatus{};
    bool _isInteractible = true;
    ENGINE_FIELDS(SagaMapLevel, EventSystemListener, _buttonAnimator, _buttonZoomAnimator, _levelAnimator, _texts,
                  _completeAnimationDuration, _unlockAnimationDuration, _waypointsToLevel)
};

}  // namespace lobby
