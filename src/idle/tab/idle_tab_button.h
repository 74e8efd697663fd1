#pragma once

#include "ui/widgets/universal_button.h"

namespace idle {

/// Switches one of the idle screen's inner tabs on.
class IdleTabButton final : public ui::UniversalButton {
public:
    using UniversalButton::SetSelectState;
    void SetSelectState(bool value, bool animate);

private:
    Ref<engine::StateGraph> _tabAnimator;
    Ref<SceneObject> _content;
    bool _isSelected = false;
    ENGINE_FIELDS(IdleTabButton, UniversalButton, _tabAnimator, _content)
};

}  // namespace idle
