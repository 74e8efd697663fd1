/*
 * Turns the pairs reported during a step into entered, stayed and exited calls. Report files each
 * pair in a slot of _touches, which both colliders link to by index, and Deliver then ends the
 * slots that were not reported, sends the exits and tells the rest. Slots are reused through
 * _free, so an index is valid only while its touch lives. Ending a touch merely queues its exits,
 * so colliders are unlinked first and listeners run later.
 */
#include "engine/physics/touch_table.h"

#include "engine/core/log.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

// Touch::Entered has 32 bits for each side, one per listener, so a listener beyond this number
// could not be remembered.
constexpr std::size_t MostListeners = 32;

}  // namespace

void TouchTable::Report(Collider& a, Collider& b, Vector2 normal, int points) {
    // Both colliders link to the touch, so the shorter list is enough: with 2 and 200 links, at
    // most 2 are compared.
    const bool fromA = a._touches.size() <= b._touches.size();
    const auto& links = (fromA ? a : b)._touches;
    const auto known = std::ranges::find(links, fromA ? &b : &a, &Collider::TouchLink::Other);
    const std::uint32_t index = known == links.end() ? Begin(a, b) : known->Touch;

    Touch& touch = _touches[index];
    // A known touch may have begun with the pair the other way round; the stored normal must point
    // at Sides[1] either way.
    touch.Normal = touch.Sides[1] == &b ? normal : -normal;
    touch.Points = points;
    // A pair reported twice in a step overwrites its normal and points but is queued once.
    if (!std::exchange(touch.Reported, true)) _reported.push_back(index);
}

void TouchTable::Deliver() {
    for (std::uint32_t index = 0; index < _touches.size(); ++index) {
        if (_touches[index].Sides[0] && !std::exchange(_touches[index].Reported, false)) End(index);
    }
    TellOfBreaks();
    for (const std::uint32_t index : _reported) {
        Tell(_touches[index], 0);
        Tell(_touches[index], 1);
    }
    _reported.clear();
}

void TouchTable::Break(Collider& collider) {
    while (!collider._touches.empty()) End(collider._touches.back().Touch);
}

void TouchTable::TellOfBreaks() {
    // A listener may cause more exits; the inner call then carries on where this one stands.
    while (_exitsTold < _exits.size()) {
        // A copy, because a listener that causes more exits can make _exits reallocate or be
        // cleared.
        const Exit exit = _exits[_exitsTold++];
        const Ref<IContactListener> listener = exit.Listener.As<IContactListener>();
        auto& other = static_cast<Collider&>(*exit.Other.Get());
        if (!listener) continue;
        RunLogged([&] { exit.IsTrigger ? listener->OnTriggerExited(other) : listener->OnContactExited({other, {}}); });
    }
    _exits.clear();
    _exitsTold = 0;
}

// While a collider has touches its listeners keep their places, since the touches refer to those.
void TouchTable::GatherListeners(Collider& collider) {
    const SceneObject& own = collider.Node();
    const SceneObject& body = collider._body ? collider._body->Node() : own;
    const std::size_t components = own.Components().size() + body.Components().size();
    if (std::exchange(collider._componentsSearched, components) == components) return;

    auto& listeners = collider._listeners;
    if (collider._touches.empty()) listeners.clear();
    for (const SceneObject* node : {&own, &body}) {
        for (Component* component : node->Components()) {
            auto* ears = dynamic_cast<IContactListener*>(component);
            const auto isKnown = [&](const Collider::Listener& known) { return known.Owner == component; };
            if (ears && listeners.size() < MostListeners && std::ranges::none_of(listeners, isKnown))
                listeners.push_back({component, ears});
        }
    }
}

std::uint32_t TouchTable::Begin(Collider& a, Collider& b) {
    if (_free.empty()) {
        _free.push_back(static_cast<std::uint32_t>(_touches.size()));
        _touches.emplace_back();
    }
    const std::uint32_t index = _free.back();
    _free.pop_back();
    _touches[index] = {{&a, &b}};
    // This comes before the links are added: a collider without touches may rebuild its list,
    // while one with touches only appends, which keeps the Entered bits matched to their
    // listeners.
    GatherListeners(a);
    GatherListeners(b);
    a._touches.push_back({&b, index});
    b._touches.push_back({&a, index});
    return index;
}

void TouchTable::End(std::uint32_t index) {
    const Touch touch = std::exchange(_touches[index], {});
    _free.push_back(index);
    for (std::size_t side = 0; side < 2; ++side) {
        Collider& collider = *touch.Sides[side];
        *std::ranges::find(collider._touches, index, &Collider::TouchLink::Touch) = collider._touches.back();
        collider._touches.pop_back();
        for (std::size_t i = 0; i < collider._listeners.size(); ++i) {
            // With Entered at 5, listeners 0 and 2 are owed an exit; one that was never told of
            // the entry hears nothing.
            if (touch.Entered[side] >> i & 1u)
                _exits.push_back({collider._listeners[i].Owner, Pin(touch.Sides[1 - side]), touch.Points == 0});
        }
    }
}

void TouchTable::Tell(Touch& touch, std::size_t side) {
    // A listener told earlier in this delivery may have ended the touch.
    if (!touch.Sides[0]) return;
    const Collider& collider = *touch.Sides[side];
    Collider& other = *touch.Sides[1 - side];
    // Both sides are given a normal that points from the other collider towards their own.
    const Vector2 normal = side == 1 ? touch.Normal : -touch.Normal;
    const Vector2 normals[] = {normal, normal};
    const Contact contact{other, std::span(normals, static_cast<std::size_t>(touch.Points))};
    const bool isTrigger = touch.Points == 0;

    for (std::size_t i = 0; i < collider._listeners.size(); ++i) {
        const auto& [owner, ears] = collider._listeners[i];
        const auto hears = [&] {
            return touch.Sides[0] && owner && owner->IsActiveAndEnabled() && !collider.IsDoomed() && !other.IsDoomed();
        };
        if (!(touch.Entered[side] >> i & 1u) && hears() && !collider.Node().IsDoomed() && !other.Node().IsDoomed()) {
            // Set before the call, so that a listener that breaks the touch during it is still
            // owed its exit.
            touch.Entered[side] |= 1u << i;
            RunLogged([&] { isTrigger ? ears->OnTriggerEntered(other) : ears->OnContactEntered(contact); });
        }
        // Asked again because the entry call may have ended the touch or disabled the listener.
        if ((touch.Entered[side] >> i & 1u) && hears())
            RunLogged([&] { isTrigger ? ears->OnTriggerStayed(other) : ears->OnContactStayed(contact); });
    }
}

}  // namespace engine
