#pragma once

#include <vector>

#include "frame/prelude.h"
#include "skills/framework/skill_id.h"

namespace core {

class CharacterControllerBase;
class SkillBase;

/// The live skill objects of one character, one for each skill, under a child node of that character.
class SkillsContainer final : public Object {
public:
    explicit SkillsContainer(Ref<CharacterControllerBase> character);

    const Ref<SceneObject>& Root() const { return _root; }
    /// Empty when the skill has no object.
    Ref<SkillBase> Find(SkillId id) const;

    /// Takes the place of the skill's present object. The template loads inside the call, so no add can be overtaken
    /// by a later add or removal.
    Task<> AddSkill(SkillId skillId, int level);
    void UpgradeSkill(SkillId id, int newLevel);
    void RemoveSkill(SkillId id);
    void Dispose();

    void Activate();
    void Deactivate();
    void MyUpdate();
    void MyFixedUpdate();

private:
    struct Entry {
        SkillId Id;
        Ref<SkillBase> Skill;
    };

    void CallEach(void (SkillBase::*operation)());

    Ref<CharacterControllerBase> _character;
    std::vector<Entry> _skills;
    Ref<SceneObject> _root;
};

}  // namespace core
