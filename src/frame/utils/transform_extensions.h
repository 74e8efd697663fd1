#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scene/scene_object.h"

namespace engine {
enum class Alignment;
class Camera;
class UiRect;
}  // namespace engine

namespace utils {

/// Look-ups in the scene tree that fail loudly, and rectangles seen from other spaces.
struct TransformExtensions final {
    using Node = engine::Ref<engine::SceneObject>;

    /// These three throw, naming the place, when there is nothing to give.
    static engine::SceneObject& GetTransform(const Node& trans, std::string_view path);
    template <class T>
    static engine::Ref<T> GetComponentInChild(const Node& holder, std::string_view path) {
        if (const auto component = GetTransform(holder, path).Get<T>()) return component;
        ThrowNoComponent(*holder, path, typeid(T));
    }
    template <class T>
    static engine::Ref<T> GetComponentSafe(const Node& holder) {
        if (const auto component = holder->Get<T>()) return component;
        ThrowNoComponent(*holder, {}, typeid(T));
    }

    static std::vector<Node> GetChildrenFirstLevel(const engine::SceneObject& holder);
    /// Every descendant, each before its own children.
    static std::vector<Node> GetAllChildren(const Node& holder);
    static void GetChildRecursive(std::vector<Node>& list, const Node& holder);
    static void DestroyChildren(const Node& holder, const Node& except = {}, bool updateCanvases = true);
    static std::string GetObjectPath(const engine::SceneObject& node) { return node.Path(); }

    static engine::Vector3 WithX(engine::Vector3 vector, float x) { return {x, vector.y, vector.z}; }

    /// Nothing when the component's object is no rectangle.
    static engine::Ref<engine::UiRect> GetRectTransform(const engine::Component& component);
    /// The box around the source's corners in the target's space; empty without a source.
    static engine::Bounds TransformBoundsTo(const engine::Ref<engine::UiRect>& source,
                                            const engine::SceneObject& target);
    /// Pins the rectangle, by the same point of its own, to one of the nine points of its parent.
    static void SetAlignWithOffset(engine::UiRect& rect, engine::Alignment alignment, engine::Vector2 offset);
    static bool IsRectCenterVisible(const engine::UiRect& rect, const engine::Camera& camera);
    /// Both give fractions of the view.
    static engine::Rect GetViewportRect(const engine::UiRect& rect, const engine::Camera& camera);
    static engine::Rect GetScreenRect(const engine::UiRect& rect, const engine::Camera& camera) {
        return GetViewportRect(rect, camera);
    }

private:
    [[noreturn]] static void ThrowNoComponent(const engine::SceneObject& holder, std::string_view childPath,
                                              const std::type_info& type);
};

}  // namespace utils
