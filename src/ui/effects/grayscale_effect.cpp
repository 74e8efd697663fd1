/*
 * Greys images by writing 1 or 0 to the EffectAmount property of their materials, which are copies
 * of one shared greyscale material. Both components use the listed images, or search for them when
 * the list is empty. One hands out new materials at every change, the other only at creation,
 * after which it just writes the amount.
 */
#include "ui/effects/grayscale_effect.h"

#include "engine/canvas/image.h"
#include "engine/core/register.h"
#include "engine/render/material.h"
#include "frame/configs/constants.h"

namespace ui {

ENGINE_REGISTER(GrayscaleEffect, "Effects.Effects.GrayscaleEffect")
ENGINE_REGISTER(SimpleGrayscaleEffect)
ENGINE_OPERATION(GrayscaleEffect, Show)
ENGINE_OPERATION(GrayscaleEffect, Hide)
ENGINE_OPERATION(SimpleGrayscaleEffect, Show)
ENGINE_OPERATION(SimpleGrayscaleEffect, Hide)

namespace {

using Images = std::vector<Ref<engine::Image>>;

void GiveMaterials(const Images& images) {
    for (const auto& image : images) {
        // A copy for each image keeps the amount from reaching other users of the shared material.
        if (image) image->SetMaterial(configs::Constants::Instance().GrayScaleMaterial()->Copy());
    }
}

void SetEffectAmount(const Images& images, float amount) {
    for (const auto& image : images) {
        if (image && image->Material())
            image->Material()->Properties.SetFloat(engine::PropertyId::EffectAmount, amount);
    }
}

}  // namespace

void GrayscaleEffect::OnCreated() {
    // A Show that came before creation has already set the flag, and hiding now would undo it.
    if (!_isSet) Hide();
}

void GrayscaleEffect::Init(bool initChildsCollection) {
    if (initChildsCollection) InitChildsCollection();
    InitMaterials();
}

void GrayscaleEffect::InitChildsCollection() {
    _imageList = Node().GetAllInChildren<engine::Image>();
}

void GrayscaleEffect::InitMaterials() {
    GiveMaterials(_imageList);
}

void GrayscaleEffect::SetAmount(float amount) {
    const bool isFirst = !std::exchange(_isSet, true);
    // The search happens at most on the first call. The materials must come before the amount,
    // because a new copy does not have it yet.
    Init(isFirst && _initOnAwake && _imageList.empty());
    SetEffectAmount(_imageList, amount);
}

void SimpleGrayscaleEffect::OnCreated() {
    if (_imageList.empty()) _imageList = Node().GetAllInChildren<engine::Image>();
    GiveMaterials(_imageList);
    Hide();
}

void SimpleGrayscaleEffect::Show() {
    SetEffectAmount(_imageList, 1);
}

void SimpleGrayscaleEffect::Hide() {
    SetEffectAmount(_imageList, 0);
}

}  // namespace ui
