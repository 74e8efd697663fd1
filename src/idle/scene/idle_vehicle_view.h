#pragma once

#include <vector>

#include "frame/configs/idle_scene_configs.h"
#include "frame/prelude.h"
#include "idle/idle_events.h"

namespace engine {
class StateGraph;
}

namespace idle {

class VehicleHeroSlot;

/// The vehicle of the idle scene. Its crew follows the assignments.
class IdleVehicleView final : public Component {
public:
    Task<> Initialize(configs::VehicleConfig config);
    void Dispose();
    int SlotCount() const { return static_cast<int>(_heroSlots.size()); }

    /// The seats fold one after another, and the vehicle leaves.
    Task<> Hide();
    /// The vehicle arrives, and its seats open.
    Task<> Show();
    void ShowImmediate();
    void ShowLevelUpFx();

    void OnDestroyed() override { Dispose(); }
    void OnEvent(const events::IdleHeroAssignedEvent& event) { CreateAssignedHeroView(event.HeroId).Forget(); }
    void OnEvent(const events::IdleHeroUnassignedEvent& event) { RemoveHeroView(event.HeroId); }

private:
    Task<> CreateAssignedHeroView(configs::HeroId heroId);
    void RemoveHeroView(configs::HeroId heroId);

    std::vector<Ref<VehicleHeroSlot>> _heroSlots;
    Ref<engine::StateGraph> _animator;
    float _hideAnimationDuration = 0.f;
    float _showAnimationDuration = 0.f;
    ENGINE_FIELDS(IdleVehicleView, Component, _heroSlots, _animator, _hideAnimationDuration, _showAnimationDuration)
};

}  // namespace idle
