#pragma once

#include "engine/canvas/size_fitter.h"

namespace ui {

/// A size fitter whose preferred size has a cap. The content's minimum still wins over it.
class ExtendedContentSizeFitter final : public engine::SizeFitter {
private:
    float Choose(int axis, const engine::LayoutSizes& sizes) const override;

    float _maxWidth = engine::Infinity;
    float _maxHeight = engine::Infinity;
    ENGINE_FIELDS(ExtendedContentSizeFitter, engine::SizeFitter, _maxWidth, _maxHeight)
};

}  // namespace ui
