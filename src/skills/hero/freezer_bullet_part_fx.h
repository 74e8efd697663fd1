#pragma once

#include "frame/engine/reusable_object.h"
#include "frame/prelude.h"

namespace engine {
class StateGraph;
}

namespace core {

/// One cluster of ice on a freezing line. No two are quite alike.
class FreezerBulletPartFx final : public pooling::ReusableObject {
public:
    void Play(float delay, float width, float scaleRandomMultMin, float scaleRandomMultMax, float rotationRandomRange);
    /// Melts, and then returns to its pool.
    void Stop();

private:
    Task<> StartAnimation(float delay);

    Ref<engine::StateGraph> _animator;
    ENGINE_FIELDS(FreezerBulletPartFx, pooling::ReusableObject, _animator)
};

}  // namespace core
