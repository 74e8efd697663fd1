/*
 * Lights the first `level` stars of the row and switches the rest off, so level 2 shows two.
 */
#include "skills/economy/stars_panel.h"

#include "engine/core/register.h"

namespace core {

ENGINE_REGISTER(StarsPanel)

void StarsPanel::Initialize(int level) {
    for (int i = 0; const auto& star : _stars) star->SetActive(i++ < level);
}

}  // namespace core
