#pragma once

namespace ui {

/// What a screen is opened with. Each screen that needs one defines its own beside it.
class UIModel {
public:
    virtual ~UIModel() = default;
};

}  // namespace ui
