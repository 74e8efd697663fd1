#pragma once

#include "engine/core/fields.h"

namespace ui {

/// How a screen treats the overlay panel while it is open.
struct UIOverlayConfig {
    bool HidePanelWhenOpen = false;
    float Duration = 0.4f;
    ENGINE_RECORD(UIOverlayConfig, HidePanelWhenOpen, Duration)
};

}  // namespace ui
