#pragma once

#include <span>

#include "engine/core/math.h"

namespace engine {

class Collider;

/// Two solid colliders that touch, as one of them sees it.
struct Contact {
    Collider& Other;
    /// One for each point of contact, pointing at this side. Empty on exit.
    std::span<const Vector2> Normals;
};

/// Inherited publicly by a component that wants to hear what its node's colliders touch, and on a body's node what any
/// of the body's colliders do.
///
/// Events come after the step, so they may move, disable or destroy anything. "Stayed" comes in every step of the
/// touch, in the first one right after "entered". A disabled component hears neither, but every "entered" gets exactly
/// one "exited", at once when either collider is switched off.
class IContactListener {
public:
    virtual void OnTriggerEntered(Collider& /*other*/) {}
    virtual void OnTriggerStayed(Collider& /*other*/) {}
    virtual void OnTriggerExited(Collider& /*other*/) {}
    virtual void OnContactEntered(const Contact& /*contact*/) {}
    virtual void OnContactStayed(const Contact& /*contact*/) {}
    virtual void OnContactExited(const Contact& /*contact*/) {}

protected:
    ~IContactListener() = default;
};

}  // namespace engine
