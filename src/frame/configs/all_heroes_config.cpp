/*
 * Registers the table of ownable heroes as a type with the engine.
 */
#include "frame/configs/all_heroes_config.h"

#include "engine/core/register.h"

namespace configs {

ENGINE_REGISTER(AllHeroesConfig)

}  // namespace configs
