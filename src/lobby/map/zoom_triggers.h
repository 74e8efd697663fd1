#pragma once

#include "engine/animation/state_graph.h"

namespace lobby {

// Whatever follows the map's zoom answers the same four triggers. Each of these takes back the opposite ones, which a
// hidden graph would otherwise keep for later.

inline void TriggerZoomIn(engine::StateGraph& graph, bool animate) {
    graph.ResetTrigger("ZoomOut");
    graph.ResetTrigger("ZoomOutImmediate");
    graph.SetTrigger(animate ? "ZoomIn" : "ZoomInImmediate");
}

inline void TriggerZoomOut(engine::StateGraph& graph, bool animate) {
    graph.ResetTrigger("ZoomIn");
    graph.ResetTrigger("ZoomInImmediate");
    graph.SetTrigger(animate ? "ZoomOut" : "ZoomOutImmediate");
}

}  // namespace lobby
