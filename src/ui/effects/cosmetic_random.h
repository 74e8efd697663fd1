#pragma once

namespace ui {

/// A number between the two for something that is only looked at. It does not come from the global generator, so
/// decorations never change how a level plays.
float CosmeticRandom(float min = 0.f, float max = 1.f);

}  // namespace ui
