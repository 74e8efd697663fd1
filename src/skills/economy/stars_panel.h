#pragma once

#include <vector>

#include "ui/ui_element.h"

namespace core {

/// A skill's level as a row of stars.
class StarsPanel final : public ui::UIElement {
public:
    void Initialize(int level);

private:
    std::vector<Ref<SceneObject>> _stars;
    ENGINE_FIELDS(StarsPanel, ui::UIElement, _stars)
};

}  // namespace core
