#include "battle/core.h"
#include "battle/items/field_item_base.h"
#include "characters/titan/titan_controller.h"
#include "engine/core/register.h"

namespace core {

/// Calls the Titan down, or gives the one that is out its whole time again.
class TitanFieldItem final : public FieldItemBase {
    void OnCollected(const Ref<SceneObject>&) override { CallTitan().Forget(); }

    Task<> CallTitan() {
        // The pickup keeps until a switch either way is over, and until a fallen hero is revived.
        Core& level = Core::Instance();
        while (level.IsPlayerModeLocked() || level.Player()->IsDead()) co_await engine::NextFrame(Core::Cts());

        if (const auto titan = level.Player().As<TitanController>()) {
            titan->ResetTimer();
        } else {
            level.SwitchPlayerMode(PlayerMode::Titan).Forget();
        }
    }

    ENGINE_FIELDS(TitanFieldItem, FieldItemBase)
};

ENGINE_REGISTER(TitanFieldItem)

}  // namespace core
