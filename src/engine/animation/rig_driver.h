#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_set.h"
#include "engine/animation/playhead.h"
#include "engine/core/callback_list.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace engine {

class Rig;

/// What `ClipPlayer`, `StateGraph` and `Skeleton` share: an animation set, the nodes that it moves, and a turn in every
/// frame between the updates and the late updates. All of it may be used while the node is inactive.
class RigDriver : public Component {
public:
    RigDriver();
    ~RigDriver() override;

    /// A clip has passed one of its named events. It comes after the frame's pose is on the nodes.
    Signal<const std::string&> EventFired;
    /// The bones are posed, and listeners may override them.
    Signal<> Posed;

    const AnimationSet& Animations() const;
    /// Seconds; 0 for an unknown name.
    float ClipLength(std::string_view name) const;
    void SetUnscaledTime(bool unscaled) { _unscaledTime = unscaled; }
    /// A driver that is stepped by hand moves only in `Advance`.
    void SetSteppedByHand(bool byHand) { _steppedByHand = byHand; }
    /// A rig that nobody sees moves only a few times a second, events and all. Disabling it ends that.
    void SetOutOfSight(bool outOfSight) { _outOfSight = outOfSight; }
    /// Moves time on and poses the nodes at once. With 0 it only poses them.
    void Advance(float seconds);

    /// The first node of that name in the rig, or none.
    Ref<SceneObject> FindBone(std::string_view name);
    /// Puts one bone in its rest pose.
    void ResetBone(SceneObject& bone);

    /// Checks a template's nodes against what the clips key.
    void OnFieldsSet();
    void OnEnabled() override;
    void OnDisabled() override;

protected:
    /// Moves the playheads, collecting their events, and poses the rig.
    virtual void Animate(float seconds, std::vector<const std::string*>& fired) = 0;
    /// Bound on first use, when the nodes' pose is taken as the rest pose.
    Rig& Bones();
    /// Logs an error and gives null for an unknown name.
    const AnimationClip* RequireClip(std::string_view name) const;

private:
    class Runner;

    void TakeTurn(float seconds);

    std::shared_ptr<const AnimationSet> _animations;
    bool _unscaledTime = false;
    OrderedMap<std::string, CallbackList> _events;

    std::unique_ptr<Rig> _rig;
    std::size_t _place = 0;
    float _secondsOwed = 0.f;
    bool _steppedByHand = false;
    bool _outOfSight = false;
    ENGINE_FIELDS(RigDriver, Component, _animations, _unscaledTime, _events)
};

}  // namespace engine
