/*
 * Builds, replaces and drives the skill objects of one character. An add loads the template for
 * the requested level, initializes the instance, hangs it under the root node and only then lists
 * it; an upgrade is simply another add. Frame calls run through the list in order, and removal
 * takes an entry out of it before tearing the object down.
 */
#include "skills/framework/skills_container.h"

#include "characters/base/character_controller_base.h"
#include "frame/engine/asset_helper.h"
#include "skills/framework/skill_base.h"
#include "skills/framework/skill_config_base.h"

namespace core {

SkillsContainer::SkillsContainer(Ref<CharacterControllerBase> character)
    : _character(character), _root(SceneObject::Create("skillsContainer", character->Node())) {}

Ref<SkillBase> SkillsContainer::Find(SkillId id) const {
    const auto found = std::ranges::find(_skills, id, &Entry::Id);
    return found == _skills.end() ? nullptr : found->Skill;
}

Task<> SkillsContainer::AddSkill(SkillId skillId, int level) {
    RemoveSkill(skillId);
    const AssetKey& key = SkillConfigBase::Of(skillId).LevelAt(level).TemplateAssetReference();
    const Ref<SkillBase> skill = engine::Instantiate(helpers::AssetHelper::LoadAsset<SkillBase>(key.Key));
    // Owns the node while Initialize runs, until Release hands it over to the tree.
    Owned<SceneObject> unplaced(skill->Node());
    skill->Initialize(level, _character);

    const Ref<SceneObject> node = unplaced.Release();
    // The parent is set before the local values, which are relative to it and put the skill
    // exactly on the root.
    node->SetParent(_root);
    node->SetLocalPosition(Vector3(0.f));
    node->SetLocalScale(Vector3(1.f));
    _skills.push_back({skillId, skill});
    co_return;
}

void SkillsContainer::UpgradeSkill(SkillId id, int newLevel) {
    // The old object is replaced, not changed, so its running state, such as ammunition or timers,
    // does not carry over.
    AddSkill(id, newLevel).Forget();
}

void SkillsContainer::RemoveSkill(SkillId id) {
    const Ref<SkillBase> skill = Find(id);
    // Unlisted before Dispose, so nothing that runs during the teardown can find or call this
    // skill.
    std::erase_if(_skills, [id](const Entry& entry) { return entry.Id == id; });
    if (!skill) return;
    skill->Dispose();
    // It would otherwise go on touching things for the rest of the frame, beside its successor.
    skill->Node().SetActive(false);
    skill->Node().Destroy();
}

void SkillsContainer::Dispose() {
    while (!_skills.empty()) RemoveSkill(_skills.front().Id);
}

void SkillsContainer::Activate() {
    CallEach(&SkillBase::Activate);
}

void SkillsContainer::Deactivate() {
    CallEach(&SkillBase::Deactivate);
}

void SkillsContainer::MyUpdate() {
    CallEach(&SkillBase::MyUpdate);
}

void SkillsContainer::MyFixedUpdate() {
    CallEach(&SkillBase::MyFixedUpdate);
}

// The size is read again on each turn, so a list emptied during a call ends the loop.
void SkillsContainer::CallEach(void (SkillBase::*operation)()) {
    // By index, as a skill's hit can end the level and with it this list.
    for (std::size_t i = 0; i < _skills.size(); ++i) std::invoke(operation, *_skills[i].Skill);
}

}  // namespace core
