/*
 * Turns what a view shows into one sorted list and draws it from front to end. The groups are
 * found and sorted first, because entries refer to them by their index in that list, which must
 * then stay as it is until the drawing is over. Every group also gets an entry of its own among
 * its parent's members. The sort key begins with the group, so the members of a group lie side by
 * side, and DrawMembers goes down into a nested group when it reaches that group's entry.
 */
#include "engine/render/draw_order.h"

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/sorting_group.h"
#include "engine/scene/scene_object.h"

namespace engine {

void DrawOrder::Submit(const Camera* camera, Batcher& batcher) {
    const Frustum frustum = camera ? camera->Frustum() : Frustum();
    // In a flat view what stands higher up counts as farther away.
    _away =
        camera ? camera->Node().Forward() + (camera->IsOrthographic() ? camera->Node().Up() : Vector3()) : Vector3();
    FindGroups();
    _entries.clear();
    for (Renderer* renderer : Roster<Renderer>::All()) {
        if (renderer->ShowsOn(camera) && (!camera || frustum.Intersects(renderer->WorldBounds()))) {
            Add(*renderer, GroupAtOrAbove(&renderer->Node()), NoGroup);
        }
    }
    // Asked before the groups add their own entries, since groups without a visible renderer would
    // draw nothing.
    if (_entries.empty()) return;

    for (int index = 0; index < std::ssize(_groups); ++index) {
        Add(*_groups[index].Component, _groups[index].Parent, index);
    }
    std::ranges::sort(_entries, {}, &Entry::Key);
    DrawMembers(NoGroup, {}, batcher);
}

void DrawOrder::FindGroups() {
    _groups.clear();
    for (SortingGroup* group : Roster<SortingGroup>::All()) _groups.push_back({&group->Node(), group});
    // Two groups on one object have the same root; the serial puts them in a fixed order, and a
    // lookup finds the one with the lower serial.
    std::ranges::sort(_groups, {}, [](const Group& group) { return std::pair(group.Root, group.Component->Serial()); });
    // The search starts one object higher, or a group would find itself as its parent. It needs
    // the finished sort, because the lookup is a binary search.
    for (Group& group : _groups) group.Parent = GroupAtOrAbove(group.Root->Parent());
}

int DrawOrder::GroupAtOrAbove(const SceneObject* node) const {
    for (; node; node = node->Parent()) {
        const auto found = std::ranges::lower_bound(_groups, node, {}, &Group::Root);
        if (found != _groups.end() && found->Root == node) return static_cast<int>(found - _groups.begin());
    }
    return NoGroup;
}

void DrawOrder::Add(Renderer& renderer, int nearestGroup, int opens) {
    Key key{.Order = renderer.SortingOrder(), .Serial = renderer.Serial()};
    // Members that a group takes keep the default layer and nearness, so only sorting order and
    // then serial count among them.
    if (nearestGroup != NoGroup && _groups[nearestGroup].Component->Takes(renderer)) {
        key.Group = nearestGroup;
    } else {
        key.SeeThrough = !renderer.Material() || renderer.Material()->Blend != BlendMode::Opaque;
        key.Layer = static_cast<int>(renderer.SortingLayer());
        // Solid things go front to back instead, so that the depth test saves work.
        const float distance = glm::dot(renderer.Node().Position(), _away);
        // The key sorts upward: see-through things at distances 9 and 5 get -9 and -5, so the
        // farther comes first. A NaN would leave the sort without a valid order, so it counts as
        // 0.
        if (!std::isnan(distance)) key.Nearness = key.SeeThrough ? -distance : distance;
    }
    _entries.push_back({key, &renderer, nearestGroup, opens});
}

void DrawOrder::DrawMembers(int group, PackedColor fill, Batcher& batcher) const {
    for (const Entry& entry :
         std::ranges::equal_range(_entries, group, {}, [](const Entry& e) { return e.Key.Group; })) {
        if (entry.Opens != NoGroup) {
            // The stronger fill wins: inside an outer fill of alpha 100, a group with 200 uses its
            // own and one with 50 keeps the outer. On a tie the outer one stays.
            const PackedColor ownFill = _groups[entry.Opens].Component->Fill();
            DrawMembers(entry.Opens, ownFill.A > fill.A ? ownFill : fill, batcher);
        } else {
            batcher.SetTone({TintOf(entry.NearestGroup), fill});
            RunLogged([&] { entry.Renderer->Draw(batcher); });
        }
    }
}

// Multiplies the colours of the group and of all groups above it; white ends the chain because it
// changes nothing.
PackedColor DrawOrder::TintOf(int group) const {
    if (group == NoGroup) return PackedWhite;
    return Pack(_groups[group].Component->Color()) * TintOf(_groups[group].Parent);
}

}  // namespace engine
