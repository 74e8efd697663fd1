/*
 * Lets a node's branch be sorted and flashed as one piece: its bounds are gathered anew at each
 * call from the active renderers below the node, and the group is in its roster just while it is
 * enabled.
 */
#include "engine/render/sorting_group.h"

#include "engine/core/register.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

void EncapsulateBranch(const SceneObject& node, Bounds& bounds) {
    for (const Component* component : node.Components()) {
        const auto* renderer = dynamic_cast<const Renderer*>(component);
        // Groups are left out because the walk starts at the group's own node: asking that group
        // for its bounds would start the same walk again without end. A nested group's members
        // still count, as the recursion reaches them.
        if (renderer && renderer->IsActiveAndEnabled() && !dynamic_cast<const SortingGroup*>(renderer)) {
            bounds.Encapsulate(renderer->WorldBounds());
        }
    }
    for (const SceneObject* child : node.Children()) EncapsulateBranch(*child, bounds);
}

}  // namespace

ENGINE_REGISTER(SortingGroup)

bool SortingGroup::Takes(const Renderer& renderer) const {
    return renderer.SortingLayer() == engine::SortingLayer::Default || renderer.SortingLayer() == SortingLayer();
}

PackedColor SortingGroup::Fill() const {
    const bool hasColor = Properties().Find(PropertyId::FillColor) != nullptr;
    const engine::Color color = hasColor ? Properties().GetColor(PropertyId::FillColor) : engine::Color::White;
    return Pack(color.WithAlpha(Properties().GetFloat(PropertyId::FillPhase)));
}

Bounds SortingGroup::WorldBounds() const {
    Bounds bounds{Node().Position()};
    EncapsulateBranch(Node(), bounds);
    return bounds;
}

void SortingGroup::OnEnabled() {
    _groupRoster.Join(*this);
}

void SortingGroup::OnDisabled() {
    _groupRoster.Leave();
}

}  // namespace engine
