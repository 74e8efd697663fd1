#pragma once

#include <memory>
#include <vector>

#include "characters/base/fx/fx_activate_action.h"
#include "frame/engine/reusable_object.h"

namespace core {

/// A pooled effect, whose template lists what to start each time it plays.
class ReusableFxBase : public pooling::ReusableObject {
public:
    void Play();

protected:
    virtual void OnPlay() {}

private:
    std::vector<std::unique_ptr<FxActivateActionBase>> _actions;

    ENGINE_FIELDS(ReusableFxBase, pooling::ReusableObject, _actions)
};

/// An effect that returns to its pool by itself.
class ReusableFxTimed : public ReusableFxBase {
protected:
    void OnPlay() override { ReturnToCache(_duration); }

    float _duration = 0.f;  // seconds of game time

    ENGINE_FIELDS(ReusableFxTimed, ReusableFxBase, _duration)
};

}  // namespace core
