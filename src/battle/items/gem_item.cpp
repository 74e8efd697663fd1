/*
 * Adds its amount, converted to a float, to the level's gem manager at the end of the base class's
 * flight, and then plays the pick-up sound.
 */
#include "battle/core.h"
#include "battle/items/field_item_base.h"
#include "battle/managers/gem_manager.h"
#include "engine/core/register.h"
#include "ui/sound/sound_manager.h"

namespace core {

/// An experience gem.
class GemItem final : public FieldItemBase {
    void OnCollected(const Ref<SceneObject>&) override {
        Core::Instance().GemManager().Increment(static_cast<float>(_amount));
        sound::SoundManager::Instance().Play(sound::SoundId::GemPickUp);
    }

    int _amount = 0;
    ENGINE_FIELDS(GemItem, FieldItemBase, _amount)
};

ENGINE_REGISTER(GemItem)

}  // namespace core
