/*
 * Keeps the record of which skills a character owns and at what level, and passes the work on live
 * objects to the container. Adding, upgrading and removing change the level map first and then the
 * container, so a skill that asks for its level while it is being set up already gets the new one.
 * The counts and lists are worked out from the map on each call. After disposal the map stays
 * empty, because adding is refused.
 */
#include "skills/framework/skills.h"

#include "skills/framework/skill_config_base.h"
#include "skills/framework/skills_container.h"

namespace core {

namespace {

bool IsActive(SkillId id) {
    return SkillConfigBase::Of(id).SkillType() == SkillType::Active;
}

}  // namespace

Skills::Skills(Ref<CharacterControllerBase> owner) : _container(Make<SkillsContainer>(owner)) {}

Ref<SceneObject> Skills::Root() const {
    return _container->Root();
}

Ref<SkillBase> Skills::Find(SkillId id) const {
    return _container->Find(id);
}

Task<> Skills::AddSkill(SkillId skillId, int level) {
    if (_isDisposed) return {};
    // An earlier copy goes first, so adding an owned skill restarts it at the given level.
    RemoveSkill(skillId);
    _selected[skillId] = level;
    return _container->AddSkill(skillId, level);
}

bool Skills::TryUpgradeSkill(SkillId skillId, int levelsUpCount) {
    int* level = _selected.TryGet(skillId);
    if (!level) return false;
    // The sum is capped by the config: level 3 plus 2 with a last level of 4 gives 4.
    const int newLevel = std::min(*level + levelsUpCount, SkillConfigBase::Of(skillId).MaxLevel());
    // The exchange stores the new level and returns the old one. At the last level the two are
    // equal, so the live object is not rebuilt, yet the call still returns true.
    if (std::exchange(*level, newLevel) != newLevel) _container->UpgradeSkill(skillId, newLevel);
    return true;
}

void Skills::RemoveSkill(SkillId skillId) {
    if (_selected.erase(skillId) > 0) _container->RemoveSkill(skillId);
}

int Skills::GetLevelOfSkill(SkillId id) const {
    const int* level = _selected.TryGet(id);
    return level ? *level : 0;
}

int Skills::SelectedActiveSkillsCount() const {
    return static_cast<int>(std::ranges::count(GetAllUpgradeableAddedSkills(), true, IsActive));
}

// Whatever is upgradeable and not of the Active type counts as passive here.
int Skills::SelectedPassiveSkillsCount() const {
    return static_cast<int>(std::ranges::count(GetAllUpgradeableAddedSkills(), false, IsActive));
}

std::vector<SkillId> Skills::GetAllUpgradeableAddedSkills() const {
    std::vector<SkillId> ids;
    for (const auto& [id, level] : _selected) {
        if (SkillConfigBase::Of(id).IsUpgradeableInCore()) ids.push_back(id);
    }
    return ids;
}

OrderedMap<SkillId, int> Skills::GetAllUpgradeableAddedSkillsByLevels() const {
    OrderedMap<SkillId, int> levels;
    for (const SkillId id : GetAllUpgradeableAddedSkills()) levels[id] = GetLevelOfSkill(id);
    return levels;
}

void Skills::Activate() {
    _container->Activate();
}

void Skills::Deactivate() {
    _container->Deactivate();
}

void Skills::Update() {
    _container->MyUpdate();
}

void Skills::FixedUpdate() {
    _container->MyFixedUpdate();
}

void Skills::Dispose() {
    // Set for good, so that a late AddSkill returns an empty task instead of building objects in a
    // disposed container.
    _isDisposed = true;
    _selected.clear();
    _container->Dispose();
}

}  // namespace core
