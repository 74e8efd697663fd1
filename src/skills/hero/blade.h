#pragma once

#include <memory>

#include "engine/physics/contact_listener.h"
#include "frame/prelude.h"

namespace core {

class BulletDamageConfig;
class ReusableFxTimed;

/// The edge of a boomerang or a saw: it cuts a character each time it enters one, and nothing stops it. It sits on
/// the node of the trigger; another component moves it.
class Blade final : public Component, public engine::IContactListener {
public:
    void Initialize(std::shared_ptr<const BulletDamageConfig> damageConfig, bool isUniqueSkill);
    void OnTriggerEntered(engine::Collider& other) override;

private:
    bool _pushesAwayFromHero = false;  // otherwise it does not push at all
    Ref<ReusableFxTimed> _hitFx;

    std::shared_ptr<const BulletDamageConfig> _damageConfig;
    bool _isUniqueSkill = false;
    ENGINE_FIELDS(Blade, Component, _pushesAwayFromHero, _hitFx)
};

}  // namespace core
