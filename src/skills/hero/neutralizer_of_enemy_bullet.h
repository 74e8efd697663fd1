#pragma once

#include "engine/physics/contact_listener.h"
#include "frame/prelude.h"

namespace core {

/// A shield: the enemy bullets that can be knocked out vanish as they touch its trigger.
class NeutralizerOfEnemyBullet final : public Component, public engine::IContactListener {
public:
    void OnTriggerEntered(engine::Collider& other) override;

    ENGINE_FIELDS(NeutralizerOfEnemyBullet, Component)
};

}  // namespace core
