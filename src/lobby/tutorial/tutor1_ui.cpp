/*
 * Registers the first tutorial's overlay and its single step, which points at the map's start
 * button.
 */
#include "lobby/tutorial/tutor1_ui.h"

#include "engine/core/register.h"
#include "lobby/map/level_map_ui.h"

namespace lobby {

ENGINE_REGISTER(Tutor1UI)
ENGINE_REGISTER(Tutor1Step1)

Task<> Tutor1Step1::Enable(Ref<TutorUIBase> root) {
    return PointAt(root, &LevelMapUI::GetStartBtn);
}

}  // namespace lobby
