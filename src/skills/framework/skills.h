#pragma once

#include <vector>

#include "frame/prelude.h"
#include "skills/framework/skill_id.h"

namespace core {

class CharacterControllerBase;
class SkillBase;
class SkillsContainer;

/// The skills that one character has taken, with their levels. The character holds it as an `Owned<Skills>` and
/// forwards its frames and steps; `SkillManager` decides what is added.
class Skills final : public Object {
public:
    explicit Skills(Ref<CharacterControllerBase> owner);

    /// The node above all the skill objects; switching it off hides them.
    Ref<SceneObject> Root() const;
    /// The live object of a skill, if there is one.
    Ref<SkillBase> Find(SkillId id) const;

    /// Does nothing once the skills are disposed.
    Task<> AddSkill(SkillId skillId, int level);
    /// False when the skill is not owned. It stops at the skill's last level.
    bool TryUpgradeSkill(SkillId skillId, int levelsUpCount);
    void RemoveSkill(SkillId skillId);

    bool SkillExists(SkillId id) const { return _selected.contains(id); }
    /// 0 when not owned.
    int GetLevelOfSkill(SkillId id) const;
    /// These four see only the skills that are upgradeable in a level.
    int SelectedActiveSkillsCount() const;
    int SelectedPassiveSkillsCount() const;
    std::vector<SkillId> GetAllUpgradeableAddedSkills() const;
    OrderedMap<SkillId, int> GetAllUpgradeableAddedSkillsByLevels() const;

    void Activate();
    void Deactivate();
    void Update();
    void FixedUpdate();
    void Dispose();

private:
    OrderedMap<SkillId, int> _selected;
    Owned<SkillsContainer> _container;
    bool _isDisposed = false;
};

}  // namespace core
