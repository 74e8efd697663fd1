/*
 * Tells a flip-book material where its sprite lies in the atlas and which frame to show. OnCreated
 * writes the texture area and the random alpha once, and OnUpdate then moves the frame on with the
 * clock.
 */
#include "ui/effects/flip_book_atlas_assign.h"

#include "engine/core/global_random.h"
#include "engine/core/register.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"

namespace ui {

ENGINE_REGISTER(FlipBookAtlasAssign, "Effects.Effects.FlipBookAtlasAssign")

namespace {

float TotalFrames(const engine::Material& material) {
    // At least 1, since the result is used as a divisor and in fmod.
    return std::max(1.f, material.Properties.GetFloat("_TotalFrames"));
}

}  // namespace

void FlipBookAtlasAssign::OnCreated() {
    const auto renderer = Node().Get<engine::SpriteRenderer>();
    _material = renderer->Material();
    if (!_material || !renderer->Sprite()) throw engine::DataError(Node().Path() + " needs a sprite and a material");
    const Vector2 corner = renderer->Sprite()->UvMin;
    const Vector2 size = renderer->Sprite()->UvMax - corner;
    // The x is reduced by its own share of one frame: 0.5 with four frames becomes 0.375, while 0
    // stays 0.
    _material->Properties.SetVector("_SpriteTexInfo", {corner.x - corner.x / TotalFrames(*_material), corner.y, size});

    Color color = renderer->Color();
    color.a = engine::GlobalRandom::Value();
    renderer->SetColor(color);
}

void FlipBookAtlasAssign::OnUpdate() {
    if (!_material) return;
    engine::PropertyBlock& properties = _material->Properties;
    // The frame follows from the clock alone, so copies sharing the material agree on it. At speed
    // 10 with four frames, 0.75 seconds give 7.5 and thus frame 3.5.
    properties.SetFloat("_Frame",
                        std::fmod(properties.GetFloat("_AnimationSpeed") * Clock::Now(), TotalFrames(*_material)));
}

void FlipBookAtlasAssign::FitToElement() {
    if (const auto& material = Node().Get<engine::SpriteRenderer>()->Material())
        Node().SetLocalScale({1 / TotalFrames(*material), 1, 1});
}

}  // namespace ui
