#pragma once

#include <vector>

#include "frame/prelude.h"

namespace engine {
class ClipPlayer;
class ParticleEmitter;
class TrailRenderer;
}  // namespace engine

namespace core {

/// One thing that an effect starts when it plays.
class FxActivateActionBase {
public:
    virtual ~FxActivateActionBase() = default;

    virtual void Execute() = 0;

    ENGINE_RECORD(FxActivateActionBase)
};

/// Keeps a reused effect from drawing a trail from where it was last.
class FxActivateAction_ClearTrails final : public FxActivateActionBase {
public:
    void Execute() override;

private:
    std::vector<Ref<engine::TrailRenderer>> _trails;

    ENGINE_FIELDS(FxActivateAction_ClearTrails, FxActivateActionBase, _trails)
};

class FxActivateAction_PlayAnimationL final : public FxActivateActionBase {
public:
    void Execute() override;

private:
    Ref<engine::ClipPlayer> _animation;

    ENGINE_FIELDS(FxActivateAction_PlayAnimationL, FxActivateActionBase, _animation)
};

class FxActivateAction_PlayParticles final : public FxActivateActionBase {
public:
    void Execute() override;

private:
    Ref<engine::ParticleEmitter> _particleSystem;

    ENGINE_FIELDS(FxActivateAction_PlayParticles, FxActivateActionBase, _particleSystem)
};

}  // namespace core
