#pragma once

#include "frame/prelude.h"

namespace ui {

/// Carries the parameters of a drawing program's filter along with the object that was exported with it.
class FilterEffect final : public Component {
public:
    std::string elementType = "animation";
    std::string filterType = "Colorize";
    float contrast = 0.f;
    float brightness = 0.f;
    float saturation = 0.f;
    float hue = 0.f;
    std::string matrixString;
    std::string tintColor;
    float tintAmount = 0.f;
    float blur = 0.f;
    float alpha = 0.f;
    std::string color;
    float blurX = 0.f;
    float blurY = 0.f;
    float distance = 4.f;
    float angle = 0.785f;
    float quality = 0.f;
    bool redrawEveryFrame = false;
    ENGINE_FIELDS(FilterEffect, Component, elementType, filterType, contrast, brightness, saturation, hue, matrixString,
                  tintColor, tintAmount, blur, alpha, color, blurX, blurY, distance, angle, quality, redrawEveryFrame)
};

}  // namespace ui
