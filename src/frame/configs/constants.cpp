/*
 * Loads the shared constants asset once, through a service, and records the platform's data path.
 */
#include "frame/configs/constants.h"

#include "engine/assets/load_asset.h"
#include "engine/core/register.h"
#include "engine/core/services.h"
#include "engine/platform/platform.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"

namespace configs {

ENGINE_REGISTER(Constants)

const Constants& Constants::Instance() {
    struct Loaded {
        std::shared_ptr<Constants> Asset = engine::LoadAsset<Constants>("Constants");
    };
    return *engine::Service<Loaded>().Asset;
}

void Constants::Initialize() const {
    // The path is static, so a const method can set it; GetPlayerProgressPath builds on it.
    PersistanceDataPath = engine::Platform::DataPath();
}

}  // namespace configs
