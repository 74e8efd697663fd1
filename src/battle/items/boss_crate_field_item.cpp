/*
 * Runs a boss crate from its setup to its collection. Each fixed update compares the crate's
 * position with the camera's view, and hides the pointer or places it on an inset frame.
 * Collection queues an action that carries the crate's type, so Initialize has to set that type
 * first.
 */
#include "battle/items/boss_crate_field_item.h"

#include "battle/camera/camera_follow.h"
#include "battle/core.h"
#include "battle/managers/core_action_queue_manager.h"
#include "engine/core/register.h"
#include "engine/render/camera.h"
#include "frame/utils/camera_extensions.h"
#include "frame/utils/geometry_helper.h"

namespace core {

ENGINE_REGISTER(BossCrateFieldItem)

void BossCrateFieldItem::Initialize(BossCrateType bossCrateType) {
    _bossCrateType = bossCrateType;
    // Under the camera's node the pointer moves with the view. It then no longer hangs from the
    // crate, which is why OnDestroyed destroys it separately.
    _pointer->SetParent(Core::Instance().Camera()->Node());
}

Task<> BossCrateFieldItem::StartCollect(Ref<SceneObject> root) {
    _effect->SetActive(false);
    return FieldItemBase::StartCollect(root);
}

void BossCrateFieldItem::MyFixedUpdate() {
    const engine::Camera& camera = *Core::Instance().Camera()->Camera();
    const Vector2 eye = camera.Node().Position2D();
    const Vector2 view = utils::CameraExtensions::GetOrthoSize(camera);
    const Vector2 crate = Node().Position2D();
    // The padding counts on both sides: a 10 by 20 view hides the pointer while the crate's centre
    // is within 11.4 by 21.4.
    if (engine::Rect::FromCenter(eye, view + 2 * OUTER_PADDING).Contains(crate)) return _pointer->SetActive(false);

    // The same view gives a frame of 8.2 by 16.4 for the pointer to slide along.
    const auto track = engine::Rect::FromCenter(eye, view - 2.f * Vector2(INNER_PADDING_X, INNER_PADDING_Y));
    const auto edge = helpers::GeometryHelper::RayToRectIntersection(eye, crate, track);
    if (!edge) return;
    _pointer->SetActive(true);
    _pointer->SetPosition(engine::ToVector3(*edge, -0.8f));
    _pointer->SetRight(crate - eye);
}

void BossCrateFieldItem::OnCollected(const Ref<SceneObject>&) {
    Core::Instance().ActionQueueManager().AddAction(Make<TakeBossCrateAction>(_bossCrateType));
}

}  // namespace core
