/*
 * Starts collecting any field item that touches the trigger, drawing it to the owner, and does
 * nothing without an owner.
 */
#include "skills/framework/magnet.h"

#include "battle/items/field_item_base.h"
#include "characters/hero/player_controller.h"
#include "engine/core/register.h"
#include "engine/physics/collider.h"

namespace core {

ENGINE_REGISTER(Magnet)

void Magnet::Initialize() {
    const auto hero = Owner().As<PlayerController>();
    if (!hero) return;
    // The comparison with `this` keeps the built-in magnet from destroying itself when it is
    // initialized.
    if (const Ref<Magnet> builtIn = hero->InternalMagnet(); builtIn && builtIn != this) builtIn->Node().Destroy();
}

void Magnet::OnTriggerEntered(engine::Collider& other) {
    const auto item = other.Node().Get<FieldItemBase>();
    if (item && Owner()) item->StartCollect(Owner()->Node()).Forget();
}

}  // namespace core
