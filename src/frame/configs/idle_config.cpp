/*
 * Registers the idle mode's config type with the engine.
 */
#include "frame/configs/idle_config.h"

#include "engine/core/register.h"

namespace configs {

ENGINE_REGISTER(IdleConfig)

}  // namespace configs
