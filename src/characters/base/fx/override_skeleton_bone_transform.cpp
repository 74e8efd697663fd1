/*
 * Binds a node to a named bone and copies the node's pose onto it each time the rig has posed.
 * Binding happens on enabling or on a change of renderer, and is undone on disabling. The reset
 * copies the other way, from bone to node.
 */
#include "characters/base/fx/override_skeleton_bone_transform.h"

#include "engine/animation/rig_driver.h"
#include "engine/core/register.h"
#include "engine/render/renderer.h"
#include "frame/services/log.h"

namespace core {

ENGINE_REGISTER(OverrideSkeletonBoneTransform)

namespace {

void CopyPose(const SceneObject& from, SceneObject& to) {
    to.SetPosition(from.Position());
    to.SetRotation(from.Rotation());
    to.SetLocalScale({from.LocalScale().x, from.LocalScale().y, 1.f});
}

}  // namespace

void OverrideSkeletonBoneTransform::SetSkeletonRenderer(Ref<engine::Renderer> renderer) {
    if (renderer == _skeletonRenderer) return;
    // Releases the old rig's subscription first. While disabled only the renderer is stored, and
    // OnEnabled binds it later.
    FinalizeBone();
    _skeletonRenderer = renderer;
    if (IsActiveAndEnabled()) InitializeBone();
}

void OverrideSkeletonBoneTransform::OnEnabled() {
    // The bone has to be found first, as ResetTransform returns early without one.
    InitializeBone();
    if (_resetOnEnable) ResetTransform();
}

void OverrideSkeletonBoneTransform::InitializeBone() {
    if (!_skeletonRenderer || _boneName.empty()) return;
    _skeletonAnimation = _skeletonRenderer->Node().Get<engine::RigDriver>();
    if (!_skeletonAnimation) {
        utils::Log::Error("Skeleton animation component not found on {}", _skeletonRenderer->Node().Name());
        return;
    }
    _bone = _skeletonAnimation->FindBone(_boneName);
    // Without a subscription the rig keeps its own pose for this bone.
    if (!_bone) {
        utils::Log::Error("Bone not found: {}", _boneName);
        return;
    }
    _subscription = _skeletonAnimation->Posed.Subscribe({this, &OverrideSkeletonBoneTransform::OnSkeletonUpdate});
}

void OverrideSkeletonBoneTransform::FinalizeBone() {
    _subscription.Release();
    _skeletonAnimation = nullptr;
    _bone = nullptr;
}

void OverrideSkeletonBoneTransform::ResetTransform() {
    if (!_bone || !_skeletonAnimation) return;
    _skeletonAnimation->ResetBone(*_bone);
    CopyPose(*_bone, Node());
}

void OverrideSkeletonBoneTransform::OnSkeletonUpdate() {
    if (_bone) CopyPose(Node(), *_bone);
}

}  // namespace core
