/*
 * Turns the chosen mode into two separate settings: a filter material for FXAA, and a sample count
 * on the display for MSAA. A change of mode passes through `Setup`, which sets both, so the method
 * left behind is switched off as the other comes on. Destruction drops the material and puts the
 * sample count back to the default.
 */
#include "ui/render/antialiasing.h"

#include "engine/assets/load_asset.h"
#include "engine/core/register.h"
#include "engine/platform/device_info.h"
#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/material.h"

namespace ui {
namespace {

constexpr std::string_view FxaaShader = "Shaders/Hidden/Glimra/VfxFXAA";

int SamplesOf(Antialiasing::Algorithm mode) {
    switch (mode) {
        case Antialiasing::Algorithm::MSAAx2:
            return 2;
        case Antialiasing::Algorithm::MSAAx4:
            return 4;
        case Antialiasing::Algorithm::MSAAx8:
            return 8;
        default:
            // None and FXAA both land here, with 0 samples, so `InitializeMSAA` also turns
            // multisampling off on the camera.
            return Antialiasing::DefaultMSAA;
    }
}

}  // namespace

ENGINE_REGISTER(Antialiasing)

void Antialiasing::SetMode(Algorithm mode) {
    _mode = mode;
    Setup();
}

void Antialiasing::OnCreated() {
    SetMode(_needsGraphicsCard && !engine::Platform::Device().HasGraphicsCard ? Algorithm::None : _mode);
}

void Antialiasing::OnDestroyed() {
    DeinitializeFXAA();
    engine::Display::SetSampleCount(DefaultMSAA);
}

void Antialiasing::Setup() {
    _mode == Algorithm::FXAA ? InitializeFXAA() : DeinitializeFXAA();
    InitializeMSAA();
}

void Antialiasing::InitializeMSAA() {
    engine::Display::SetSampleCount(SamplesOf(_mode));
    Node().Get<engine::Camera>()->AllowMultisampling(SamplesOf(_mode) > 0);
}

void Antialiasing::InitializeFXAA() {
    // The flag is set even when the shader turns out to be missing, so the file is not looked for
    // again until `DeinitializeFXAA` has cleared it.
    if (std::exchange(_fxaaInitialized, true)) return;
    if (engine::Assets::FindFile(FxaaShader, ".glsl")) {
        _fxaaMaterial = std::make_shared<engine::Material>();
        _fxaaMaterial->Shader = engine::LoadAsset<engine::Shader>(FxaaShader);
    }
    SetEnabled(_fxaaMaterial != nullptr);
}

void Antialiasing::DeinitializeFXAA() {
    _fxaaInitialized = false;
    _fxaaMaterial = nullptr;
    SetEnabled(false);
}

}  // namespace ui
