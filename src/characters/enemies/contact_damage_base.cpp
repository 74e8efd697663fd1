/*
 * Fits a circle or box collider to its owner and passes physics trigger events on to one listener.
 */
#include "characters/enemies/contact_damage_base.h"

#include "characters/base/character_controller_base.h"
#include "engine/core/register.h"
#include "engine/physics/collider.h"

namespace core {

ENGINE_REGISTER(ContactDamageBase)
ENGINE_REGISTER(ContactDamageCircle)
ENGINE_REGISTER(ContactDamageBox)

void ContactDamageBase::Dispose() {
    SetEnabled(true);
    // Tell returns early without a listener, so contacts after disposal reach nobody.
    _listener = nullptr;
}

void ContactDamageBase::Tell(void (IListener::*event)(CharacterControllerBase&), const engine::Collider& other) const {
    if (!_listener) return;
    // Colliders whose node carries no character are ignored.
    if (const auto character = other.Node().Get<CharacterControllerBase>()) (*_listener.*event)(*character);
}

void ContactDamageCircle::Initialize(Vector2 offset, float radius, Ref<IListener> listener) {
    ContactDamageBase::Initialize(listener);
    // Looked up once and kept, so a later Initialize only changes the listener and the shape.
    if (!_collider) _collider = Node().Get<engine::CircleCollider>();
    _collider->SetOffset(offset);
    _collider->SetRadius(radius);
}

void ContactDamageBox::Initialize(float w, float h, Ref<IListener> listener) {
    ContactDamageBase::Initialize(listener);
    if (!_collider) _collider = Node().Get<engine::BoxCollider>();
    _collider->SetSize({w, h});
}

}  // namespace core
