/*
 * Spawns objects from JSON and reads back what their components have written for the shaders,
 * either in the renderer's own properties or in its material's. The values must be there once an
 * object is created or activated, as the test runs no frame in between.
 */
#include "engine/canvas/image.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "support/engine_test.h"
#include "ui/effects/blackveil_mask.h"
#include "ui/effects/grayscale_effect.h"

namespace ui {
namespace {

using engine::PropertyId;
using engine::Vector4;

using VisualEffectsTest = support::EngineTest;

TEST_F(VisualEffectsTest, ShaderFeedsWriteTheirValuesWhenTheyAreCreated) {
    const auto blink = Spawn(R"({"components": {"SpriteRenderer": {"_material": "Materials/Blink"},
        "BlinkEffect": {"_renderer": "@", "_blinkWidth": 4}}})");
    // The shader is given the reciprocal of the width, 1 / 4 = 0.25.
    EXPECT_EQ(blink->Get<engine::SpriteRenderer>()->Properties().GetFloat("_BlinkWidth"), 0.25f);

    // The second of four frames laid side by side starts half way along its texture.
    const auto flipBook = Spawn(R"({"active": false, "components": {"SpriteRenderer": {
        "_material": "Materials/FlipBook"}, "FlipBookAtlasAssign": {}}})");
    // The object is spawned inactive so that its sprite is in place before activation, when the
    // component has to write the frame.
    const auto renderer = flipBook->Get<engine::SpriteRenderer>();
    auto frame = std::make_shared<engine::Sprite>();
    frame->UvMin = {0.5f, 0.f};
    frame->UvMax = {0.75f, 1.f};
    renderer->SetSprite(frame);
    flipBook->SetActive(true);
    EXPECT_EQ(renderer->Material()->Properties.GetVector("_SpriteTexInfo"), Vector4(0.375f, 0, 0.25f, 1));

    const auto veil = Spawn(R"({"components": {"Image": {"_material": "Materials/MaskedVeil"},
        "BlackveilMask": {"_image": "@", "_masks": [{"Size": [0.2, 0.3]}, {"Size": [0.1, 0.1], "MaskOffset": [0.5, -0.5]}]}}})");
    const engine::PropertyBlock& mask = veil->Get<engine::Image>()->Material()->Properties;
    // Until a mask is given a position it is parked at -1, -1, without its offset.
    EXPECT_EQ(mask.GetVector("_MaskPosition2"), Vector4(-1, -1, 0, 0));
    EXPECT_EQ(mask.GetVector("_MaskSize"), Vector4(0.2f, 0.3f, 0, 0));
    veil->Get<BlackveilMask>()->SetPosition(1, {0.25f, 0.75f});
    // Index 1 is the second mask, and its offset is added: 0.25 + 0.5 and 0.75 - 0.5.
    EXPECT_EQ(mask.GetVector("_MaskPosition2"), Vector4(0.75f, 0.25f, 0, 0));

    const auto button = Spawn(R"({"extends": "Kit/Button"})");
    const auto amount = [&] {
        return button->Get<engine::Image>()->Material()->Properties.GetFloat(PropertyId::EffectAmount);
    };
    EXPECT_EQ(amount(), 0);
    button->Get<GrayscaleEffect>()->Show();
    EXPECT_EQ(amount(), 1);
}

}  // namespace
}  // namespace ui
