#pragma once

#include "engine/render/image_filter.h"
#include "frame/prelude.h"

namespace ui {

/// Chooses how the picture of the camera beside it is smoothed. It enables itself only while it has a pass to run.
class Antialiasing final : public Component, public engine::ImageFilter {
public:
    enum class Algorithm : int { None, FXAA, MSAAx2, MSAAx4, MSAAx8 };
    ENGINE_NESTED_ENUM(Algorithm, None, FXAA, MSAAx2, MSAAx4, MSAAx8)

    static constexpr int DefaultMSAA = 0;

    Algorithm Mode() const { return _mode; }
    void SetMode(Algorithm mode);

    const engine::Material* FilterMaterial() const override { return _fxaaMaterial.get(); }
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void Setup();
    void InitializeMSAA();
    void InitializeFXAA();
    void DeinitializeFXAA();

    Algorithm _mode = Algorithm::None;
    bool _needsGraphicsCard = false;  // starts as None without one, where smoothing doubles the cost of a frame
    bool _fxaaInitialized = false;
    std::shared_ptr<engine::Material> _fxaaMaterial;  // none when the shader is missing
    ENGINE_FIELDS(Antialiasing, Component, _mode, _needsGraphicsCard)
};

}  // namespace ui
