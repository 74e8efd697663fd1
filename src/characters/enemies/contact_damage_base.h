/*
 * Turns the engine's trigger callbacks into character events for a single listener. The base class
 * does the forwarding, and two final classes add a collider shape each. Their Initialize sets
 * listener and shape together, and until it has run no event is passed on.
 */
#pragma once

#include "characters/enemies/enemy_bullet_base.h"
#include "engine/physics/contact_listener.h"

namespace engine {
class BoxCollider;
class CircleCollider;
}  // namespace engine

namespace core {

class CharacterControllerBase;

/// A trigger that tells its listener of the characters inside it.
class ContactDamageBase : public EnemyBulletBase, public engine::IContactListener {
public:
    class IListener {
    public:
        virtual void OnPlayerEnter(CharacterControllerBase& character) = 0;
        virtual void OnPlayerStay(CharacterControllerBase& character) = 0;
        virtual void OnPlayerExit(CharacterControllerBase& character) = 0;

    protected:
        // Protected and not virtual, so a listener can't be deleted through this interface.
        ~IListener() = default;
    };

    // The subclasses' Initialize hides this one and calls it first.
    void Initialize(Ref<IListener> listener) { _listener = listener; }
    void Dispose() override;

    void OnTriggerEntered(engine::Collider& other) final { Tell(&IListener::OnPlayerEnter, other); }
    void OnTriggerStayed(engine::Collider& other) final { Tell(&IListener::OnPlayerStay, other); }
    void OnTriggerExited(engine::Collider& other) final { Tell(&IListener::OnPlayerExit, other); }

private:
    // Takes the event as a member pointer, so the three callbacks share one listener check and one
    // character lookup.
    void Tell(void (IListener::*event)(CharacterControllerBase&), const engine::Collider& other) const;

    Ref<IListener> _listener;

    ENGINE_FIELDS(ContactDamageBase, EnemyBulletBase)
};

class ContactDamageCircle final : public ContactDamageBase {
public:
    void Initialize(Vector2 offset, float radius, Ref<IListener> listener);

private:
    Ref<engine::CircleCollider> _collider;

    ENGINE_FIELDS(ContactDamageCircle, ContactDamageBase)
};

class ContactDamageBox final : public ContactDamageBase {
public:
    void Initialize(float w, float h, Ref<IListener> listener);

private:
    Ref<engine::BoxCollider> _collider;

    ENGINE_FIELDS(ContactDamageBox, ContactDamageBase)
};

}  // namespace core
