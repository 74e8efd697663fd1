#pragma once

#include "engine/tween/tween.h"
#include "frame/prelude.h"

namespace engine {
class Collider;
}

namespace core {

/// A turret's beam as it is drawn, along +y. It appears at once and thins away when it goes off.
class TurretLaserView final : public Component {
public:
    /// False already while it thins away.
    bool IsVisible() const { return _isVisible; }
    void SetVisible(bool visible);
    void SetLength(float length);

    void OnCreated() override;

private:
    Ref<engine::Collider> _trigger;  // optional; it goes off as soon as the beam starts to thin
    Ref<SceneObject> _visual;
    Ref<SceneObject> _start, _end, _middle;  // the middle is one unit long
    float _middleOffset = -0.65f;

    engine::Tween _fade;
    bool _isVisible = false;

    ENGINE_FIELDS(TurretLaserView, Component, _trigger, _visual, _start, _end, _middle, _middleOffset)
};

}  // namespace core
