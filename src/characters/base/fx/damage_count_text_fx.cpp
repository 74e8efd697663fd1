/*
 * Shows a hit as its prefix and number, then starts the timed effect.
 */
#include "characters/base/fx/damage_count_text_fx.h"

#include "engine/canvas/label.h"
#include "engine/core/register.h"

namespace core {

ENGINE_REGISTER(DamageCountTextFx)

void DamageCountTextFx::Initialize(int hit) {
    _text->SetText(_prefix + std::to_string(hit));
    Play();
}

}  // namespace core
