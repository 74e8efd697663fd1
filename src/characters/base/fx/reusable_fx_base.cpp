/*
 * Runs an effect's actions in list order, then calls the subclass's hook.
 */
#include "characters/base/fx/reusable_fx_base.h"

#include "engine/core/register.h"

namespace core {

ENGINE_REGISTER(ReusableFxBase)
ENGINE_REGISTER(ReusableFxTimed)

void ReusableFxBase::Play() {
    for (const auto& action : _actions) action->Execute();
    OnPlay();
}

}  // namespace core
