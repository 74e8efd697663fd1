#pragma once

#include "frame/prelude.h"

namespace core {

/// Shows an arrow near the edge of the view that points at its node while the node is out of sight.
class NavigationArrow final : public Component {
public:
    void SetVisible(bool visible, bool force = false);

    void OnCreated() override { SetVisible(false, true); }
    void OnLateUpdate() override;

private:
    Ref<SceneObject> _root;  // the arrow, drawn pointing right
    bool _limitDistance = false;
    float _maxDistance = 0.f;
    bool _visible = false;
    ENGINE_FIELDS(NavigationArrow, Component, _root, _limitDistance, _maxDistance)
};

}  // namespace core
