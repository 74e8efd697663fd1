/*
 * Passes the position, size and texture of each hole to the veil's material, where entry i of the
 * list uses the i-th property name of each array. OnCreated sets everything once; SetPosition
 * later changes only the position.
 */
#include "ui/effects/blackveil_mask.h"

#include "engine/canvas/image.h"
#include "engine/core/register.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"

namespace ui {

ENGINE_REGISTER(BlackveilMask, "Effects.Effects.BlackveilMask")

namespace {

constexpr std::array MaskPositions{"_MaskPosition", "_MaskPosition2"};
constexpr std::array MaskSizes{"_MaskSize", "_MaskSize2"};
constexpr std::array MaskTextures{"_MaskTex", "_MaskTex2"};

}  // namespace

void BlackveilMask::OnCreated() {
    if (!_image) return;
    engine::PropertyBlock& properties = _image->Material()->Properties;
    // A third entry would make at() throw, as there are names for two.
    for (std::size_t i = 0; i < _masks.size(); ++i) {
        properties.SetVector(MaskPositions.at(i), {-1, -1, 0, 0});
        properties.SetVector(MaskSizes.at(i), {_masks[i].Size, 0, 0});
        properties.SetTexture(MaskTextures.at(i), _masks[i].Mask);
    }
}

void BlackveilMask::SetPosition(int index, Vector2 position) {
    // A negative index becomes a huge one here, which at() rejects by throwing.
    const auto i = static_cast<std::size_t>(index);
    _image->Material()->Properties.SetVector(MaskPositions.at(i), {position + _masks.at(i).MaskOffset, 0, 0});
}

}  // namespace ui
