#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/layers.h"
#include "engine/scene/transform.h"

namespace engine {

class Cloner;

enum class Search { ActiveOnly, IncludeInactive };

/// A node of the scene tree: a name, a transform, components and children. The tree owns it, and `Destroy` takes its
/// whole branch.
class SceneObject final : public Object, public Transform {
public:
    static Ref<SceneObject> Create(std::string name, Ref<SceneObject> parent = {});

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// The names from the root down, joined with "/".
    std::string Path() const;
    Layer GetLayer() const { return _layer; }
    /// Colliders read the layer when they are enabled.
    void SetLayer(Layer layer) { _layer = layer; }

    bool IsActiveSelf() const { return _activeSelf; }
    bool IsActiveInHierarchy() const { return _active; }
    /// The hooks of the whole branch run inside this call.
    void SetActive(bool active);
    /// True for the nodes of a loaded template, which are never active.
    bool IsTemplate() const { return _inert; }

    /// Makes the node a root that outlives scene loads and belongs to the whole run.
    void MakePersistent();
    bool IsPersistent() const { return Root()._persistent; }

    /// Null for a root.
    SceneObject* Parent() const { return static_cast<SceneObject*>(_above); }
    SceneObject& Root() const;
    enum class Keep { LocalPose, WorldPose };
    void SetParent(Ref<SceneObject> parent, Keep keep = Keep::WorldPose);
    /// True for the node itself too.
    bool IsInside(const SceneObject& ancestor) const;
    /// Do not add, move or reparent children while walking this.
    std::span<SceneObject* const> Children() const { return _children; }
    int ChildCount() const { return static_cast<int>(_children.size()); }
    SceneObject& Child(int index) const { return *_children.at(static_cast<std::size_t>(index)); }
    /// A descendant by its path ("Body/Gun"), active or not. The empty path is the node itself.
    Ref<SceneObject> Find(std::string_view path) const;
    int SiblingIndex() const;
    /// An index past the end makes it the last.
    void SetSiblingIndex(int index);
    void MoveToFront() { SetSiblingIndex(std::numeric_limits<int>::max()); }

    std::span<Component* const> Components() const { return _components; }
    template <std::derived_from<Component> T, class... Args>
    Ref<T> Add(Args&&... args) {
        const ActiveScopeGuard scope(Scope());
        const Ref<T> component = Make<T>(std::forward<Args>(args)...).Release();
        Attach(*component);
        static_cast<Component&>(*component).Refresh();
        return component;
    }

    /// The first component that is a `T`, which may be an interface; empty when there is none.
    template <class T>
    Ref<T> Get() const {
        if constexpr (std::same_as<T, SceneObject>) {
            return const_cast<SceneObject*>(this);
        } else {
            for (Component* component : _components) {
                if (T* match = dynamic_cast<T*>(component)) return match;
            }
            return {};
        }
    }
    /// Searches the node, then its ancestors.
    template <class T>
    Ref<T> GetInParents() const {
        const Ref<T> own = Get<T>();
        return own || !Parent() ? own : Parent()->GetInParents<T>();
    }
    /// Searches the node, then its descendants, depth first.
    template <class T>
    Ref<T> GetInChildren(Search search = Search::ActiveOnly) const {
        if (const Ref<T> own = Get<T>()) return own;
        for (const SceneObject* child : _children) {
            if (!child->IsSearched(search)) continue;
            if (const Ref<T> found = child->GetInChildren<T>(search)) return found;
        }
        return {};
    }
    template <class T>
    std::vector<Ref<T>> GetAll() const {
        std::vector<Ref<T>> found;
        Collect(found);
        return found;
    }
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Search search = Search::ActiveOnly) const {
        std::vector<Ref<T>> found;
        CollectInChildren(found, search);
        return found;
    }

private:
    friend class Component;
    friend class Instantiation;
    friend class TemplateBuilder;
    friend class Transform;

    bool IsSearched(Search search) const { return _activeSelf || search == Search::IncludeInactive; }
    template <class T>
    void Collect(std::vector<Ref<T>>& found) const {
        for (Component* component : _components) {
            if (T* match = dynamic_cast<T*>(component)) found.emplace_back(match);
        }
    }
    template <class T>
    void CollectInChildren(std::vector<Ref<T>>& found, Search search) const {
        Collect(found);
        for (const SceneObject* child : _children) {
            if (child->IsSearched(search)) child->CollectInChildren(found, search);
        }
    }
    template <class Visit>
    void ForBranch(Visit visit);

    /// A node that is in no tree yet and runs no hooks.
    static SceneObject& CreateLoose(std::string name);
    void Link(SceneObject* parent);
    void Unlink();
    void Attach(Component& component);
    void Detach(Component& component);
    void CountWatchers(int change);
    void RefreshActivity();
    void MarkActivity();
    void RefreshComponents();
    void TellOfChildren();
    void OnPoseWritten(TransformChange change);
    void MarkStale();
    void TellWatchers(TransformChange change, const SceneObject& source);
    void DestroyNow() override;
    void RetireBranch();
    void ExpireBranch();

    std::string _name;
    std::vector<SceneObject*> _children;
    std::vector<Component*> _components;
    Layer _layer;
    int _watchers = 0;  // components in this branch that want to hear of transform writes
    bool _activeSelf = true;
    bool _active = false;
    bool _inert = false;
    bool _persistent = false;
    bool _retiring = false;
};

/// Where a copy goes. Without a position or rotation (both in world space) it keeps the original's local one.
struct Placement {
    Ref<SceneObject> Parent;
    std::optional<Vector3> Position;
    std::optional<Quaternion> Rotation;
    /// Overrides whether the copy is active, so that it can be set up before its hooks run.
    std::optional<bool> Active;
};

/// A deep copy of a template or a live branch, under the same name and with its inner references remapped. The created
/// and enabled hooks run inside the call.
Ref<SceneObject> Instantiate(const Ref<SceneObject>& original, const Placement& placement);
inline Ref<SceneObject> Instantiate(const Ref<SceneObject>& original, const Ref<SceneObject>& parent = {}) {
    return Instantiate(original, Placement{parent});
}

namespace detail {
Component* InstantiateComponent(const Component& original, const Placement& placement);
}

/// Copies the component's node and gives the same component of the copy.
template <std::derived_from<Component> T>
Ref<T> Instantiate(const Ref<T>& original, const Placement& placement) {
    return static_cast<T*>(detail::InstantiateComponent(*original, placement));
}
template <std::derived_from<Component> T>
Ref<T> Instantiate(const Ref<T>& original, const Ref<SceneObject>& parent = {}) {
    return Instantiate(original, Placement{parent});
}

}  // namespace engine
