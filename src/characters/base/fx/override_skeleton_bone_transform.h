#pragma once

#include <string>

#include "frame/prelude.h"

namespace engine {
class Renderer;
class RigDriver;
}  // namespace engine

namespace core {

/// Gives its node the last word over one bone of a rig: after every pose the bone is put where the node is.
class OverrideSkeletonBoneTransform final : public Component {
public:
    SceneObject& Transform() const { return Node(); }
    const Ref<engine::Renderer>& SkeletonRenderer() const { return _skeletonRenderer; }
    void SetSkeletonRenderer(Ref<engine::Renderer> renderer);
    /// Puts the bone in its rest pose, and the node where the bone then is.
    void ResetTransform();

    void OnEnabled() override;
    void OnDisabled() override { FinalizeBone(); }

private:
    void InitializeBone();
    void FinalizeBone();
    void OnSkeletonUpdate();

    Ref<engine::Renderer> _skeletonRenderer;
    std::string _boneName;
    bool _resetOnEnable = false;

    Ref<SceneObject> _bone;
    Ref<engine::RigDriver> _skeletonAnimation;
    Guard _subscription;

    ENGINE_FIELDS(OverrideSkeletonBoneTransform, Component, _skeletonRenderer, _boneName, _resetOnEnable)
};

}  // namespace core
