/*
 * Registers the common base type of the configs with the engine.
 */
#include "frame/configs/config_base.h"

#include "engine/core/register.h"

namespace configs {

ENGINE_REGISTER(ConfigBase)

}  // namespace configs
