/*
 * Searches and clears the scene tree and relates interface rectangles to other spaces. Look-ups by
 * path go through GetTransform, and the header's component templates end in ThrowNoComponent when
 * the object lacks the type. The functions that measure a rectangle start from its world corners,
 * carry them into the target space and build the answer from the results.
 */
#include "frame/utils/transform_extensions.h"

#include <fmt/format.h>

#include "engine/canvas/canvas.h"
#include "engine/canvas/ui_rect.h"
#include "engine/core/type_info.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/text/alignment.h"

namespace utils {

using engine::SceneObject;
using engine::UiRect;
using engine::Vector2;
using engine::Vector3;
using Node = TransformExtensions::Node;

// A null object or an empty path is a bad argument and throws std::invalid_argument; a path that
// leads nowhere throws std::runtime_error.
SceneObject& TransformExtensions::GetTransform(const Node& trans, std::string_view path) {
    if (!trans) throw std::invalid_argument("GetTransform has no object: trans");
    if (path.empty()) throw std::invalid_argument("GetTransform has empty path.");
    if (const Node found = trans->Find(path)) return *found;
    throw std::runtime_error(
        fmt::format("Wrong hierarchy of Transform \"{0}\". Can't get child: \"{1}\"", trans->Name(), path));
}

void TransformExtensions::ThrowNoComponent(const SceneObject& holder, std::string_view childPath,
                                           const std::type_info& type) {
    const std::string name = engine::FullNameOf(type);
    // An empty path means that the component was sought on the holder itself, as GetComponentSafe
    // does.
    if (childPath.empty())
        throw std::runtime_error(fmt::format(" Can't get component: {} on Transform: {}", name, holder.Name()));
    throw std::runtime_error(
        fmt::format("Child \"{0}\" of transform \"{1}\" has no component of {2}.", childPath, holder.Name(), name));
}

std::vector<Node> TransformExtensions::GetChildrenFirstLevel(const SceneObject& holder) {
    // A separate list, so adding or removing children later does not alter it.
    return {holder.Children().begin(), holder.Children().end()};
}

// The holder itself is left out, and a null holder gives an empty list.
std::vector<Node> TransformExtensions::GetAllChildren(const Node& holder) {
    std::vector<Node> all;
    GetChildRecursive(all, holder);
    return all;
}

// Appends without clearing, so one list can gather several trees.
void TransformExtensions::GetChildRecursive(std::vector<Node>& list, const Node& holder) {
    if (!holder) return;
    for (SceneObject* child : holder->Children()) {
        list.emplace_back(child);
        GetChildRecursive(list, child);
    }
}

void TransformExtensions::DestroyChildren(const Node& holder, const Node& except, bool updateCanvases) {
    for (SceneObject* child : holder->Children()) {
        // Only direct children are compared, so an exception deeper down does not save the child
        // that holds it.
        if (child != except.Get()) child->Destroy();
    }
    // Runs once after the loop, not once per child.
    if (updateCanvases) engine::Canvas::LayOutAll();
}

engine::Ref<UiRect> TransformExtensions::GetRectTransform(const engine::Component& component) {
    return component.Node().Get<UiRect>();
}

engine::Bounds TransformExtensions::TransformBoundsTo(const engine::Ref<UiRect>& source, const SceneObject& target) {
    if (!source) return {Vector3(0), Vector3(0)};
    const auto corners = source->WorldCorners();
    // Starts as a point on the first corner; starting from zero would pull the target's origin
    // into the box.
    engine::Bounds bounds{target.InverseTransformPoint(corners[0]), Vector3(0)};
    for (const Vector3& corner : corners) bounds.Encapsulate(target.InverseTransformPoint(corner));
    return bounds;
}

void TransformExtensions::SetAlignWithOffset(UiRect& rect, engine::Alignment alignment, Vector2 offset) {
    // An enum can hold a cast integer outside its named values. The test relies on TopLeft being
    // the lowest and BottomRight the highest.
    if (alignment < engine::Alignment::TopLeft || alignment > engine::Alignment::BottomRight) {
        throw std::out_of_range("There is no such alignment");
    }
    const Vector2 point = engine::PointOf(alignment);
    rect.SetPivot(point);
    rect.SetAnchors(point, point);
    rect.SetAnchoredPosition(offset);
    rect.ForgetPlacement();
}

bool TransformExtensions::IsRectCenterVisible(const UiRect& rect, const engine::Camera& camera) {
    Vector3 sum(0);
    // The mean of the projected corners stands for the centre, so a rectangle with visible edges
    // but an off-screen centre counts as not visible.
    for (const Vector3& corner : rect.WorldCorners()) sum += camera.WorldToScreen(corner);
    return engine::Rect::FromCorners({0, 0}, engine::Screen::Size()).Contains(engine::ToVector2(sum / 4.f));
}

engine::Rect TransformExtensions::GetViewportRect(const UiRect& rect, const engine::Camera& camera) {
    const auto corners = rect.WorldCorners();
    const Vector2 first = engine::ToVector2(camera.WorldToViewport(corners[0]));
    const Vector2 opposite = engine::ToVector2(camera.WorldToViewport(corners[2]));
    // Sorting each axis keeps minimum and maximum in order even when the rectangle appears flipped
    // in the view.
    return engine::Rect::FromCorners(glm::min(first, opposite), glm::max(first, opposite));
}

}  // namespace utils
