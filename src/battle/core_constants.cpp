/*
 * Turns the shared tuning asset into one level's own constants. `Load` makes the copy, and
 * `Initialize` then fills what the asset does not record: the layer handles and the direction
 * table. It must run before a random direction is asked for, as that is drawn from the table.
 */
#include "battle/core_constants.h"

#include "battle/items/boss_crate_type.h"
#include "battle/items/field_items_config.h"
#include "battle/utils/core_utils.h"
#include "engine/assets/load_asset.h"
#include "engine/core/register.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "frame/engine/random.h"
#include "frame/game_session.h"
#include "frame/services/remote_config_manager.h"

namespace core {

using engine::Layer;
using engine::LayerMask;

ENGINE_REGISTER(CoreConstants)

std::shared_ptr<CoreConstants> CoreConstants::Load() {
    // The copy shares what it holds by pointer: the field item config, the materials and the digit
    // sprites are the same objects as the asset's.
    return std::make_shared<CoreConstants>(*engine::LoadAsset<const CoreConstants>(CoreConstantsAssetKey));
}

void CoreConstants::Initialize() {
    EnemyLayerMask = LayerMask::Named({LayerEnemy});
    PlayerAndAlliesLayerMask = LayerMask::Named({LayerPlayer, LayerAllies});
    FieldItemLayerMask = LayerMask::Named({LayerFieldItems});
    FieldItemSpawnLocatorsLayerMask = LayerMask::Named({LayerFieldItemSpawnLocators});
    PlayerLayerId = Layer::Named(LayerPlayer);
    EnemyLayerId = Layer::Named(LayerEnemy);
    PlayerBulletLayerId = Layer::Named(LayerPlayerBullet);
    EnemyBulletLayerId = Layer::Named(LayerEnemyBullet);
    FieldItemLootRangeLayerId = Layer::Named("FieldItemMagnet");
    LayerBossFence = Layer::Named(LayerFence);
    NeutralizerOfEnemyBullet = Layer::Named("NeutralizerOfEnemyBullet");
    FieldItemLayerId = Layer::Named(LayerFieldItems);
    LevelObjectsLayer = Layer::Named(LevelObjectsLayerName);

    // With 72 entries the step is 5 degrees: entry 0 lies at 0, entry 71 at 355, and no direction
    // comes twice.
    const float step = 360.f / static_cast<float>(_vectorsNormalized360.size());
    for (std::size_t i = 0; i < _vectorsNormalized360.size(); ++i) {
        _vectorsNormalized360[i] = engine::Normalized(CoreUtils::AngleToDir(step * static_cast<float>(i)));
    }

    const auto& remote = GameSession::GetManager<managers::RemoteConfigManager>();
    const int remoteLimit = remote.GameConfigData().MaxEnemiesLimit;
    // While the remote data is not loaded, or gives zero or less, the asset's own cap stays.
    if (remote.IsLoaded() && remoteLimit > 0) MaxEnemiesCount = remoteLimit;
}

Vector3 CoreConstants::GetRandomNormalizedDirection(utils::IRandom& random) const {
    const int index = random.NextRange(0, static_cast<int>(_vectorsNormalized360.size()));
    return _vectorsNormalized360.at(static_cast<std::size_t>(index));
}

}  // namespace core
