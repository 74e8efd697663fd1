#pragma once

#include "engine/canvas/graphic.h"
#include "engine/canvas/image_fill.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_geometry.h"

namespace engine {

ENGINE_ENUM(ImageFill, None, FromLeft, FromRight, FromBottom, FromTop, Clockwise, CounterClockwise)

/// A sprite that covers its rectangle, whole or in part. With only a material the shader paints the rectangle; with
/// neither it is an invisible touch area.
class Image final : public Graphic {
public:
    Image() : Graphic(true) {}

    const std::shared_ptr<const engine::Sprite>& Sprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<const engine::Sprite> sprite) { _sprite = std::move(sprite); }
    /// Drawn in place of the sprite while set, as by a pressed button.
    void SetOverrideSprite(std::shared_ptr<const engine::Sprite> sprite) { _override = std::move(sprite); }
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = Clamp01(amount); }
    bool IsGrayscale() const { return _grayscale; }
    void SetGrayscale(bool grayscale) { _grayscale = grayscale; }
    /// Makes the rectangle as large as the sprite was drawn.
    void SizeToSprite();

    void Draw(Batcher& batcher, const Paint& paint) override;

private:
    std::shared_ptr<const engine::Sprite> _sprite;
    SpriteFit _fit = SpriteFit::Sliced;
    float _borderScale = 1.f;
    bool _keepAspect = false;
    ImageFill _fill = ImageFill::None;
    float _fillAmount = 1.f;
    bool _grayscale = false;
    std::shared_ptr<const engine::Sprite> _override;
    ENGINE_FIELDS(Image, Graphic, _sprite, _fit, _borderScale, _keepAspect, _fill, _fillAmount, _grayscale)
};

}  // namespace engine
