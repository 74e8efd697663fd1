/*
 * Registers the main config with the engine; its getters sit in the header.
 */
#include "frame/configs/main_config.h"

#include "engine/core/register.h"
#include "engine/render/sprite.h"
#include "progress/reward_base.h"

namespace configs {

ENGINE_REGISTER(MainConfig)

}  // namespace configs
