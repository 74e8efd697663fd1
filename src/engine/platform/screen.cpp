/*
 * Keeps the shared metrics and cuts the insets off the view: 540 by 960 with a top inset of 40
 * leaves 540 by 920.
 */
#include "engine/platform/screen.h"

namespace engine {

Screen::Metrics Screen::_metrics;

Rect Screen::SafeArea() {
    return Rect::FromCorners({_metrics.InsetLeft, _metrics.InsetBottom},
                             Size() - Vector2(_metrics.InsetRight, _metrics.InsetTop));
}

}  // namespace engine
