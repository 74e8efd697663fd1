#pragma once

#include "frame/prelude.h"
#include "skills/framework/skill_id.h"

namespace core {

class CharacterControllerBase;

/// One level of one skill at work under its owner, who ticks it. An upgrade never changes a live skill: it replaces
/// it with one made from the next level's template.
class SkillBase : public Component {
public:
    core::SkillId SkillId() const { return _skillId; }
    void SetSkillId(core::SkillId id) { _skillId = id; }
    const Ref<CharacterControllerBase>& Owner() const { return _owner; }
    /// From 1; 0 for a built-in magnet.
    int SkillLevel() const { return _skillLevel; }
    /// One of the selected hero's own two skills, whose damage also takes the `UniqueSkillAttack` stat.
    bool IsUniqueSkill() const { return _isUniqueSkill; }

    void Initialize(int skillLevel, Ref<CharacterControllerBase> owner);

    /// Undoes the subscriptions of `Initialize`, before the object is destroyed.
    virtual void Dispose() {}
    virtual void Activate() {}
    virtual void Deactivate() {}
    virtual void MyFixedUpdate() {}
    virtual void MyUpdate() {}

protected:
    /// The owner and the level are known here, but the object is not under its owner yet.
    virtual void Initialize() {}

private:
    core::SkillId _skillId{};
    Ref<CharacterControllerBase> _owner;
    int _skillLevel = 0;
    bool _isUniqueSkill = false;
    ENGINE_FIELDS(SkillBase, Component, _skillId)
};

}  // namespace core
