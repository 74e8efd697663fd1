#include "idle/scene/vehicle_hero_slot.h"

#include "engine/animation/state_graph.h"
#include "engine/core/register.h"
#include "idle/scene/idle_hero_view.h"

namespace idle {

ENGINE_REGISTER(VehicleHeroSlot)

configs::HeroId VehicleHeroSlot::HeroId() const {
    return IsEmpty() ? configs::HeroId{} : _currentHeroView->HeroId();
}

void VehicleHeroSlot::AddHeroView(Ref<IdleHeroView> view) {
    if (!IsEmpty()) return;
    _emptyView->SetActive(false);
    view->Node().SetParent(_heroContainer, SceneObject::Keep::LocalPose);
    view->Node().SetLocalScale(Vector3(1.f));
    view->Node().SetLocalPosition(Vector3(0.f));
    _currentHeroView = view;
}

void VehicleHeroSlot::RemoveHeroView() {
    if (IsEmpty()) return;
    SceneObject& view = std::exchange(_currentHeroView, nullptr)->Node();
    view.SetParent(nullptr);
    view.Destroy();
    _emptyView->SetActive(true);
}

Task<> VehicleHeroSlot::Hide(float delay, bool animate) {
    co_await engine::Delay(delay);
    _animator->SetTrigger(animate ? "Hide" : "HideImmediate");
}

Task<> VehicleHeroSlot::Show(float delay) {
    co_await engine::Delay(delay);
    _animator->SetTrigger("Show");
}

void VehicleHeroSlot::ShowImmediate() {
    _animator->SetTrigger("ShowImmediate");
}

void VehicleHeroSlot::StartFastReload() {
    if (!IsEmpty()) _currentHeroView->StartFastReload().Forget();
}

}  // namespace idle
