/*
 * Changes, copies and looks up scene objects together with their branches. Layers are set by
 * walking the children, while sort orders go through a single query for renderers. A path look-up
 * searches the active objects in depth for its first name, then follows the remaining names step
 * by step.
 */
#include "frame/utils/scene_object_extensions.h"

#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "frame/utils/string_extensions.h"

namespace utils {

using engine::SceneObject;
using Node = SceneObjectExtensions::Node;

namespace {

Node FindActive(std::span<SceneObject* const> nodes, std::string_view name) {
    for (SceneObject* node : nodes) {
        // An inactive object hides its whole branch from the search.
        if (!node->IsActiveSelf()) continue;
        if (node->Name() == name) return node;
        // Depth comes first, so a match deep under an earlier sibling wins over a later sibling of
        // that name.
        if (const Node found = FindActive(node->Children(), name)) return found;
    }
    return nullptr;
}

}  // namespace

Node SceneObjectExtensions::KeepAcrossScenes(Node node) {
    node->MakePersistent();
    return node;
}

void SceneObjectExtensions::SetLayerRecursively(const Node& node, engine::Layer layer) {
    if (!node) return;
    node->SetLayer(layer);
    for (SceneObject* child : node->Children()) SetLayerRecursively(child, layer);
}

void SceneObjectExtensions::SetSortOrderRecursively(const Node& node, int order) {
    if (!node) return;
    // Inactive renderers are included so that they already have the right order when they are
    // switched on.
    for (const auto& renderer : node->GetAllInChildren<engine::Renderer>(engine::Search::IncludeInactive)) {
        renderer->SetSortingOrder(order);
    }
}

Node SceneObjectExtensions::Clone(const Node& source, bool keepPlace) {
    return engine::Instantiate(source, keepPlace ? Node(source->Parent()) : Node());
}

Node SceneObjectUtils::Find(std::string_view path) {
    const auto names = StringExtensions::Split(path, ".", SplitOptions::KeepEmpty);
    Node node = FindActive(engine::Scene::Roots(), names.front());
    // Later names go through the node's own look-up instead of FindActive; the first one that is
    // not found ends the walk with an empty reference.
    for (size_t i = 1; node && i < names.size(); ++i) node = node->Find(names[i]);
    return node;
}

}  // namespace utils
