/*
 * Each fixed step adds one small turn and moves a sine wave on, whose value widens x by as much as
 * it narrows y. The wave is added to the scale stored at the start, so it never accumulates.
 */
#include "ui/effects/spinning_object.h"

#include "engine/core/register.h"
#include "ui/effects/cosmetic_random.h"

namespace ui {

constexpr float FullWave = 2.f * engine::Pi;

ENGINE_REGISTER(SpinningObject)

void SpinningObject::OnStarted() {
    _initialScale = Node().LocalScale();
    _wobblePhase = CosmeticRandom(0.f, FullWave);
}

void SpinningObject::OnFixedUpdate() {
    // Normalizing stops rounding errors from building up over many multiplications.
    Node().SetLocalRotation(glm::normalize(Node().LocalRotation() * engine::AroundZ(_angularSpeed)));
    _wobblePhase = engine::Repeat(_wobblePhase + _wobbleSpeed, FullWave);
    const float stretch = std::sin(_wobblePhase) * _wobbleAmplitude;
    Node().SetLocalScale(_initialScale + Vector3(stretch, -stretch, 0.f));
}

}  // namespace ui
