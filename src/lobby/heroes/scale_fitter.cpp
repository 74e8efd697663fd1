/*
 * Sizes a node to suit the proportions of its rectangle, measured on start and not followed
 * afterwards.
 */
#include "engine/canvas/ui_rect.h"
#include "engine/core/register.h"
#include "frame/prelude.h"
#include "frame/services/log.h"

namespace lobby {

/// Scales its node, once, by how wide its rectangle is for its height.
class ScaleFitter final : public Component {
    void OnStarted() override {
        const Vector2 size = Node().Get<engine::UiRect>()->Size();
        // A rectangle without height would divide by zero below; the node then keeps its scale.
        if (size.y <= 0.f) return;
        const float ratio = size.x / size.y;
        utils::Log::Info("ScaleFitter: {}", ratio);
        // With scales 0.8 to 1 and ratios 1 to 2, a 300 by 200 rectangle has ratio 1.5, which is
        // halfway and gives 0.9.
        Node().SetLocalScale(
            Vector3(engine::Lerp(_minScale, _maxScale, engine::InverseLerp(_minRatio, _maxRatio, ratio))));
    }

    float _minScale = 1.f, _maxScale = 1.f;
    float _minRatio = 0.f, _maxRatio = 1.f;
    ENGINE_FIELDS(ScaleFitter, Component, _minScale, _maxScale, _minRatio, _maxRatio)
};

ENGINE_REGISTER(ScaleFitter)

}  // namespace lobby
