/*
 * Keeps the scene tree and what is derived from its shape: which nodes are active, how many
 * transform watchers each branch holds and which cached world poses are stale. Link and Unlink
 * change the shape and the counts; RefreshActivity then settles the active flags and lets
 * components react, and OnPoseWritten marks poses stale before it tells the watchers. A caller
 * that relinks a node has to follow up with these itself, as SetParent does. Destruction goes
 * through the same steps in reverse: deactivate, retire, unlink, expire.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/register.h"
#include "engine/core/services.h"
#include "engine/scene/known_move.h"
#include "engine/scene/scene.h"

namespace engine {

ENGINE_OPERATION(SceneObject, SetActive)

template <class Visit>
void SceneObject::ForBranch(Visit visit) {
    visit(*this);
    for (SceneObject* child : _children) child->ForBranch(visit);
}

Ref<SceneObject> SceneObject::Create(std::string name, Ref<SceneObject> parent) {
    const ActiveScopeGuard scope(parent ? parent->Scope() : TaskScope::Active());
    SceneObject& node = CreateLoose(std::move(name));
    // The layer is taken from the parent only here; a later SetParent leaves it alone.
    if (parent) node._layer = parent->_layer;
    node.Link(parent.Get());
    node.RefreshActivity();
    return node;
}

SceneObject& SceneObject::CreateLoose(std::string name) {
    SceneObject& node = *Make<SceneObject>().Release();
    node._name = std::move(name);
    return node;
}

std::string SceneObject::Path() const {
    return Parent() ? Parent()->Path() + "/" + _name : _name;
}

void SceneObject::SetActive(bool active) {
    if (std::exchange(_activeSelf, active) != active) RefreshActivity();
}

void SceneObject::MakePersistent() {
    // The flag counts only on a root, since IsPersistent asks Root(), so the node has to leave its
    // parent first.
    SetParent(nullptr);
    _persistent = true;
    ForBranch([](SceneObject& node) {
        node.BelongTo(TaskScope::WholeRun());
        for (Component* component : node._components) component->BelongTo(TaskScope::WholeRun());
    });
}

SceneObject& SceneObject::Root() const {
    return Parent() ? Parent()->Root() : const_cast<SceneObject&>(*this);
}

void SceneObject::SetParent(Ref<SceneObject> parent, Keep keep) {
    if (parent == Parent() || IsDestroyed()) return;
    // Template nodes can neither move nor take in live ones, and a node cannot go below itself,
    // which would close a loop and make the walks up the tree endless.
    if (_inert || (parent && (parent->_inert || parent->IsInside(*this)))) {
        throw std::logic_error(fmt::format("{} cannot be moved there", Path()));
    }
    // The world pose has to be read before Unlink, as afterwards it would be worked out under
    // another parent.
    const Vector3 position = Position();
    const Quaternion rotation = Rotation();
    const Vector3 scale = WorldScale();
    SceneObject* oldParent = Parent();
    Unlink();
    Link(parent.Get());

    if (keep == Keep::WorldPose) {
        // This has to follow Link, which adds the real count to the new ancestors. With a count of
        // 0, OnPoseWritten returns early for the two writes below.
        const int watchers = std::exchange(_watchers, 0);  // they hear of the move once, below
        const Vector3 outer = parent ? parent->WorldScale() : Vector3(1.f);
        for (int axis = 0; axis < 3; ++axis) {
            // A world scale of 6 under a parent scaled by 2 becomes a local 3. Where the parent's
            // scale is 0 nothing can be divided, so that axis keeps its local scale.
            if (outer[axis] != 0.f) _scale[axis] = scale[axis] / outer[axis];
        }
        SetRotation(rotation);
        SetPosition(position);
        _watchers = watchers;
    }
    OnPoseWritten(TransformChange::Parent);
    // The new parent hears of its child through RefreshActivity; the old one is no longer
    // reachable from there.
    if (oldParent) oldParent->TellOfChildren();
    RefreshActivity();
}

bool SceneObject::IsInside(const SceneObject& ancestor) const {
    return this == &ancestor || (Parent() && Parent()->IsInside(ancestor));
}

Ref<SceneObject> SceneObject::Find(std::string_view path) const {
    if (path.empty()) return const_cast<SceneObject*>(this);
    const std::size_t slash = path.find('/');
    const std::string_view rest = slash == std::string_view::npos ? "" : path.substr(slash + 1);
    for (const SceneObject* child : _children) {
        if (child->_name != path.substr(0, slash)) continue;
        // Siblings may share a name, so when the rest of the path is not below this one, the next
        // is tried.
        if (const Ref<SceneObject> found = child->Find(rest)) return found;
    }
    return {};
}

int SceneObject::SiblingIndex() const {
    return Parent() ? static_cast<int>(std::ranges::find(Parent()->_children, this) - Parent()->_children.begin()) : 0;
}

void SceneObject::SetSiblingIndex(int index) {
    if (!Parent()) return;
    auto& siblings = Parent()->_children;
    std::erase(siblings, this);
    // The node is already out of the list, so ChildCount is the end position: of four siblings
    // three remain, and a huge index is clamped to 3, behind them.
    siblings.insert(siblings.begin() + Clamp(index, 0, Parent()->ChildCount()), this);
    Parent()->TellOfChildren();
}

void SceneObject::Link(SceneObject* parent) {
    _above = parent;
    if (parent) {
        parent->_children.push_back(this);
        // The count covers the whole branch, so the new ancestors gain it in one step, and Unlink
        // takes the same number off again.
        parent->CountWatchers(_watchers);
    } else if (!_inert) {
        // The root of a template stays out of the live list, so Scene::Roots and the searches
        // built on it do not meet it.
        Service<Scene>()._roots.push_back(this);
    }
}

void SceneObject::Unlink() {
    if (Parent()) {
        std::erase(Parent()->_children, this);
        Parent()->CountWatchers(-_watchers);
    } else if (Scene* scene = FindService<Scene>()) {
        std::erase(scene->_roots, this);
    }
    _above = nullptr;
}

void SceneObject::Attach(Component& component) {
    component._node = this;
    _components.push_back(&component);
    // Detach subtracts by the same flag, so it must not change while the component is attached, or
    // the counts of this node and its ancestors would drift.
    if (component._watchesTransform) CountWatchers(1);
}

void SceneObject::Detach(Component& component) {
    std::erase(_components, &component);
    if (component._watchesTransform) CountWatchers(-1);
}

void SceneObject::CountWatchers(int change) {
    for (SceneObject* node = this; node; node = node->Parent()) node->_watchers += change;
}

// The whole branch knows its new state before the first hook runs, and each component then catches up with whatever
// that state is by its turn. So hooks may switch and move nodes freely.
void SceneObject::RefreshActivity() {
    const bool wasActive = _active;
    MarkActivity();
    if (_active != wasActive) RefreshComponents();
    if (Parent()) Parent()->TellOfChildren();
}

void SceneObject::MarkActivity() {
    // The parent's flag must be settled before this is read, which is why the marking runs from
    // the top down.
    const bool active = _activeSelf && !_inert && !_retiring && (!Parent() || Parent()->_active);
    // A child depends on this node only through _active, so when that has not changed, nothing
    // below needs a visit.
    if (std::exchange(_active, active) == active) return;
    for (SceneObject* child : _children) child->MarkActivity();
}

void SceneObject::RefreshComponents() {
    // Indices are used because a hook may add components, which can move the vector's storage and
    // would break an iterator.
    for (std::size_t i = 0; i < _components.size(); ++i) _components[i]->Refresh();
    for (std::size_t i = 0; i < _children.size();) {
        SceneObject* child = _children[i];
        child->RefreshComponents();
        // Refreshing twice is harmless, so when a hook has rearranged the children, walk them again.
        i = i < _children.size() && _children[i] == child ? i + 1 : 0;
    }
}

void SceneObject::TellOfChildren() {
    if (!_active) return;
    for (std::size_t i = 0; i < _components.size(); ++i) {
        if (_components[i]->_created) RunLogged([&] { _components[i]->OnChildrenChanged(); });
    }
}

void SceneObject::OnPoseWritten(TransformChange change) {
    MarkStale();
    // If a caller has declared one watcher and the branch has one, the walk is skipped. With two,
    // the walk goes ahead and reaches both, the declared one included.
    if (_watchers <= KnownMove::Watchers() || _inert) return;
    // Watchers may write transforms themselves. The caller's declaration does not cover those
    // writes, so it is replaced by 0 while they run.
    const KnownMove whatTheyWriteInTurn(0);
    TellWatchers(change, *this);
}

void SceneObject::MarkStale() {
    // This holds because Recompute brings the ancestors up to date first, so a fresh node has no
    // stale one above it.
    if (std::exchange(_stale, true)) return;  // then so is everything below
    for (SceneObject* child : _children) child->MarkStale();
}

void SceneObject::TellWatchers(TransformChange change, const SceneObject& source) {
    for (std::size_t i = 0; i < _components.size(); ++i) {
        if (_components[i]->_watchesTransform) _components[i]->OnTransformChanged(change, source);
    }
    for (std::size_t i = 0; i < _children.size(); ++i) {
        if (_children[i]->_watchers > 0) _children[i]->TellWatchers(change, source);
    }
}

void SceneObject::DestroyNow() {
    // The flag keeps MarkActivity from ever making the node active again, even if a hook calls
    // SetActive(true) during the teardown. Components are switched off and retired while the
    // branch is still linked, so they can still reach their parents.
    _retiring = true;
    RefreshActivity();
    RetireBranch();
    SceneObject* parent = Parent();
    Unlink();
    ExpireBranch();
    // RefreshActivity told the parent while the node was still in its list; this call comes after
    // it has left.
    if (parent) parent->TellOfChildren();
}

void SceneObject::RetireBranch() {
    for (std::size_t i = 0; i < _components.size(); ++i) _components[i]->Retire();
    for (std::size_t i = 0; i < _children.size(); ++i) _children[i]->RetireBranch();
}

void SceneObject::ExpireBranch() {
    // The list is emptied before the walk, so the loop runs over its own copy whatever happens to
    // the member meanwhile. Children expire before this node's components, and the node itself
    // goes last.
    for (SceneObject* child : std::exchange(_children, {})) {
        child->_above = nullptr;
        child->ExpireBranch();
    }
    for (Component* component : std::exchange(_components, {})) component->Expire();
    Expire();
}

}  // namespace engine
