#pragma once

#include <vector>

#include "engine/tween/tween.h"

// Tweens of a node's transform. The node is their target, and they start from where it is when their delay is over.
namespace engine {

class SceneObject;

enum class Axis { X, Y, Z };

Tween TweenPosition(Ref<SceneObject> node, Vector3 to, float seconds);
Tween TweenLocalPosition(Ref<SceneObject> node, Vector3 to, float seconds);
Tween TweenScale(Ref<SceneObject> node, Vector3 to, float seconds);
// These three leave the other axes to whatever else moves them.
Tween TweenPosition(Ref<SceneObject> node, Axis axis, float to, float seconds);
Tween TweenLocalPosition(Ref<SceneObject> node, Axis axis, float to, float seconds);
Tween TweenScale(Ref<SceneObject> node, Axis axis, float to, float seconds);
// These two take each angle the shorter way round.
Tween TweenRotation(Ref<SceneObject> node, Vector3 toDegrees, float seconds);
Tween TweenLocalRotation(Ref<SceneObject> node, Vector3 toDegrees, float seconds);

/// Along a smooth curve through the world points, at an even speed. With `lookAhead`, a share of the path, the node's
/// forward axis faces the point that far ahead.
Tween TweenPath(Ref<SceneObject> node, std::vector<Vector3> points, float seconds, float lookAhead = 0.f);

/// Jolts the node about its local position `joltsPerSecond` times a second, ever less, and ends where it began. Each
/// jolt goes opposite to the one before, give or take `scatter` degrees.
Tween TweenShake(Ref<SceneObject> node, float seconds, float strength, int joltsPerSecond = 10, float scatter = 90.f);

}  // namespace engine
