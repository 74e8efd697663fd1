/*
 * Starts the collection of the level's experience gems together and waits for all the flights.
 * Meanwhile it keeps a pending count raised in the skill manager.
 */
#include "battle/core.h"
#include "battle/items/field_item_base.h"
#include "battle/loot/field_items_manager.h"
#include "engine/core/register.h"
#include "skills/economy/skill_manager.h"

namespace core {

/// Pulls in every experience gem of the level. The level-ups that they bring are offered together afterwards.
class MagnetFieldItem final : public FieldItemBase {
    void OnCollected(const Ref<SceneObject>& root) override { PullGems(root).Forget(); }

    // The root is taken by value because the coroutine can outlive the reference that OnCollected
    // received.
    Task<> PullGems(Ref<SceneObject> root) {
        using enum FiledItemType;
        const auto gems =
            Core::Instance().FieldItemsManager().GetFieldItems(std::array{XpSmall, XpMedium, XpBig, XpVeryBig});

        const Ref<SkillManager> skills = Core::Instance().SkillManager();
        skills->IncrementPendingMagnets();
        // The guard lowers the count on every way out of the coroutine, an exception included. It
        // leaves the skill manager alone once the level is cancelled.
        const Guard pending([skills, level = Core::Cts()] {
            if (!level.IsCancelled()) skills->DecrementPendingMagnets();
        });
        std::vector<Task<>> flights;
        for (const Ref<FieldItemBase>& gem : gems) flights.push_back(gem->StartCollect(root));
        co_await engine::WhenAll(std::move(flights));
    }

    ENGINE_FIELDS(MagnetFieldItem, FieldItemBase)
};

ENGINE_REGISTER(MagnetFieldItem)

}  // namespace core
