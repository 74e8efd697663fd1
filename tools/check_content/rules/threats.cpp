#include <algorithm>

#include "check.h"
#include "engine/render/renderer.h"

namespace {

/// The marks on the ground that hurt the player.
bool MarksHarm(const std::string& key) {
    return key.starts_with("Core/Enemies/Weapons/") || key == "Core/DangerZoneIndicator";
}

}  // namespace

// A puddle or a blast zone hidden under the hero's own fire or field is a hit the player never saw coming.
CONTENT_RULE(HarmIsDrawnAboveThePlayersGroundEffects) {
    using engine::Renderer;
    using engine::SortingLayer;
    int highestOwn = 0;
    content.ForComponents<Renderer>([&](const std::string& key, Renderer& renderer) {
        if (key.starts_with("Skills/") && renderer.SortingLayer() == SortingLayer::Decals) {
            highestOwn = std::max(highestOwn, renderer.SortingOrder());
        }
    });
    content.ForComponents<Renderer>([&](const std::string& key, Renderer& renderer) {
        if (!MarksHarm(key) || renderer.SortingLayer() != SortingLayer::Decals) return;
        content.Require(renderer.SortingOrder() > highestOwn, key,
                        "{} lies on the ground at order {}, under the skills' marks that reach {}",
                        renderer.Node().Path(), renderer.SortingOrder(), highestOwn);
    });
}
