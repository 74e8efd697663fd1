#pragma once

#include "frame/prelude.h"

namespace engine {
class Image;
class Texture;
}  // namespace engine

namespace ui {

/// A hole in the veil. Its measures are fractions of the screen.
struct BlackveilMaskData final {
    std::shared_ptr<engine::Texture> Mask;
    Vector2 Size{0, 0};
    Vector2 MaskOffset{0, 0};
    ENGINE_RECORD(BlackveilMaskData, Mask, Size, MaskOffset)
};

/// Cuts up to two holes into an image drawn with `Materials/MaskedVeil`. They start off the screen.
class BlackveilMask final : public Component {
public:
    void SetPosition(int index, Vector2 position);

    void OnCreated() override;

private:
    Ref<engine::Image> _image;
    std::vector<BlackveilMaskData> _masks;
    ENGINE_FIELDS(BlackveilMask, Component, _image, _masks)
};

}  // namespace ui
