#pragma once

#include "engine/physics/contact_listener.h"
#include "skills/framework/skill_base.h"

namespace core {

/// Pulls in the field items that its trigger touches. Taken as a skill, it replaces the hero's built-in one.
class Magnet final : public SkillBase, public engine::IContactListener {
public:
    using SkillBase::Initialize;

    void OnTriggerEntered(engine::Collider& other) override;

private:
    void Initialize() override;

    ENGINE_FIELDS(Magnet, SkillBase)
};

}  // namespace core
