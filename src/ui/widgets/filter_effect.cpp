/*
 * Registers FilterEffect with the engine; it adds no behaviour.
 */
#include "ui/widgets/filter_effect.h"

#include "engine/core/register.h"

namespace ui {

ENGINE_REGISTER(FilterEffect)

}  // namespace ui
