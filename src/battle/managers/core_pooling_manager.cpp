/*
 * Fills the level's pools at start-up, asking for larger numbers of the effects that come in
 * crowds. The fills are started together and awaited as one task.
 */
#include "battle/managers/core_pooling_manager.h"

#include "battle/core.h"
#include "battle/utils/level_helper.h"

namespace core {

Task<> CorePoolingManager::Initialize() {
    // Set before the first fill, so that the pools already hold the level's token when loading
    // begins.
    CancellationToken = Core::Cts();
    constexpr bool AsTarget = true;  // filled in the background, over the first frames
    return engine::WhenAll({
        FillReusableCache("Core/FX/DamageDigitFx", 100),
        FillReusableCache("Core/FX/EnemyDamageTextFx", 30),
        FillReusableCache("Core/FX/PlayerDamageTextFx", 10),
        FillReusableCache("Core/FX/DefenceFx", 30),
        FillReusableCache("Core/Fx/Explosion1Fx", 10),
        FillReusableCache("Core/Fx/Explosion2Fx", 10),
        FillReusableCache("Core/Fx/CharacterDieFx", 100),
        FillReusableCache("Core/Fx/ExplosionVerticalFx", 10),
        FillReusableCache("Core/Enemies/InternalBehaviour/ContactDamageCircle", 500, AsTarget),
        FillReusableCache(LevelHelper::GetResourceKey("Titan"), 1, AsTarget),
    });
}

}  // namespace core
