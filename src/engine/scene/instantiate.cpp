/*
 * Copies a branch of the scene tree. CopyTree walks the original, makes a twin for each node and
 * component it meets and records the pairs in the cloner; the constructor then copies the
 * component fields with that cloner, which by now knows both ends of a reference inside the
 * branch. Only after that is the copy linked, posed and made active, so its hooks see finished
 * fields.
 */
#include <boost/container/small_vector.hpp>

#include "engine/core/reader.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// One call of `Instantiate`: first the bare tree, so that every reference has something to point at, then the fields.
class Instantiation {
public:
    Instantiation(const SceneObject& original, const Placement& placement) {
        SceneObject* parent = placement.Parent.Get();
        const ActiveScopeGuard scope(parent ? parent->Scope() : TaskScope::Active());
        SceneObject& copy = CopyTree(original);
        Owned<SceneObject> unfinished(copy);
        for (const auto& [from, to] : _components) {
            // The cast to void* gives the address of the most derived object, which type-erased
            // copying needs; a Component pointer may point at a base part inside it.
            TypeRegistry::Get(typeid(*from)).Copy(dynamic_cast<void*>(to), dynamic_cast<const void*>(from), _cloner);
        }
        Root = unfinished.Release();

        // Linking comes before the world pose, because SetRotation and SetPosition convert through
        // the parent. The active flag is written directly, so that RefreshActivity alone starts
        // the hooks, with the final state.
        copy.Link(parent);
        copy.OnPoseWritten(TransformChange::Parent);
        if (placement.Rotation) copy.SetRotation(*placement.Rotation);
        if (placement.Position) copy.SetPosition(*placement.Position);
        if (placement.Active) copy._activeSelf = *placement.Active;
        copy.RefreshActivity();
    }

    Object* CopyOf(const Object& original) const { return _cloner.CopyOf(original.GetHandle()); }

    Ref<SceneObject> Root;

private:
    SceneObject& CopyTree(const SceneObject& original) {
        // The inert and persistent flags are not carried over, so the copy of a template node can
        // become active.
        SceneObject& copy = SceneObject::CreateLoose(original._name);
        copy.SetLocalPosition(original.LocalPosition());
        copy.SetLocalRotation(original.LocalRotation());
        copy.SetLocalScale(original.LocalScale());
        copy._layer = original._layer;
        copy._activeSelf = original._activeSelf;
        copy._components.reserve(original._components.size());
        copy._children.reserve(original._children.size());
        _cloner.Pair(original, copy);

        for (const Component* component : original._components) {
            const TypeInfo& type = TypeRegistry::Get(typeid(*component));
            if (!type.Create)
                throw DataError(type.Name + " cannot be copied: it needs a field table and a default constructor");
            auto& twin = static_cast<Component&>(*type.ToObject(type.Create()));
            copy.Attach(twin);
            _cloner.Pair(*component, twin);
            _components.emplace_back(component, &twin);
        }
        // The child's branch is complete before Link, which adds its whole watcher count to this
        // node.
        for (const SceneObject* child : original._children) CopyTree(*child).Link(&copy);
        return copy;
    }

    Cloner _cloner;
    boost::container::small_vector<std::pair<const Component*, Component*>, 16> _components;
};

Ref<SceneObject> Instantiate(const Ref<SceneObject>& original, const Placement& placement) {
    return Instantiation(*original, placement).Root;
}

Component* detail::InstantiateComponent(const Component& original, const Placement& placement) {
    return static_cast<Component*>(Instantiation(original.Node(), placement).CopyOf(original));
}

}  // namespace engine
