/*
 * Collects drawing between Begin and Finish and hands it out as a texture, resolving the samples
 * first if there are any.
 */
#include "engine/render/side_surface.h"

namespace engine {

void SideSurface::Begin(int samples) {
    // A surface's sample count is fixed when it is created.
    if (samples != _samples) _sampled.reset();
    _samples = samples;
    if (samples > 0 && !_sampled) _sampled.emplace(Size(), samples);
    (_sampled ? *_sampled : _plain).Bind();
}

const Texture& SideSurface::Finish() {
    if (_sampled) _sampled->ResolveInto(_plain);
    _picture.CopySurface();
    return _picture;
}

}  // namespace engine
