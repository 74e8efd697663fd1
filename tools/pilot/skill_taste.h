#pragma once

#include "frame/prelude.h"

namespace pilot {

/// The card that a sensible player would take among the children of `offers`, judged by the name on it.
Ref<SceneObject> BestOffer(const SceneObject& offers);

}  // namespace pilot
