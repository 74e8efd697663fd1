#pragma once

#include "frame/configs/hero_id.h"
#include "frame/prelude.h"

namespace engine {
class StateGraph;
}

namespace idle {

class IdleHeroView;

/// A seat on the vehicle, with its hero or the mark of a free place.
class VehicleHeroSlot final : public Component {
public:
    bool IsEmpty() const { return !_currentHeroView; }
    /// An empty slot gives 0, which is also a hero's id: ask `IsEmpty` first.
    configs::HeroId HeroId() const;

    void AddHeroView(Ref<IdleHeroView> view);
    void RemoveHeroView();
    Task<> Hide(float delay, bool animate);
    Task<> Show(float delay);
    void ShowImmediate();
    void StartFastReload();

private:
    Ref<SceneObject> _emptyView;
    Ref<SceneObject> _heroContainer;
    Ref<engine::StateGraph> _animator;
    Ref<IdleHeroView> _currentHeroView;
    ENGINE_FIELDS(VehicleHeroSlot, Component, _emptyView, _heroContainer, _animator)
};

}  // namespace idle
