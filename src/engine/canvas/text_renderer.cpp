/*
 * Hands the batcher to the first enabled label on its own object and draws nothing when there is
 * none.
 */
#include "engine/canvas/text_renderer.h"

#include "engine/canvas/label.h"
#include "engine/canvas/tree_search.h"
#include "engine/core/register.h"
#include "engine/render/material.h"

namespace engine {

ENGINE_REGISTER(TextRenderer)

void TextRenderer::Draw(Batcher& batcher) {
    if (Label* const label = FindEnabled<Label>(Node())) label->Draw(batcher, {});
}

}  // namespace engine
