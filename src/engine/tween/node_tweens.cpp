/*
 * Builds tweens that read and write a node's transform. Whole vectors go straight to `TweenValue`,
 * while single axes, angles, paths and shakes bring functions of their own. Those for angles,
 * paths and shakes read the node when the tween begins and return the motion, which is then called
 * with the eased share of the way.
 */
#include "engine/tween/node_tweens.h"

#include "engine/core/global_random.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/spline_path.h"

namespace engine {
namespace {

template <auto Get, auto Set>
Tween TweenAxis(Ref<SceneObject> node, Axis axis, float to, float seconds) {
    const int index = static_cast<int>(axis);
    const auto set = [index](SceneObject& target, float value) {
        // Reads the vector anew at each step, so that two tweens on different axes of one node do
        // not undo each other.
        Vector3 whole = (target.*Get)();
        whole[index] = value;
        (target.*Set)(whole);
    };
    return TweenValue(node, [index](const SceneObject& target) { return (target.*Get)()[index]; }, set, to, seconds);
}

template <auto Get, auto Set>
Tween TweenAngles(Ref<SceneObject> node, Vector3 to, float seconds) {
    return Tween(node, seconds, [node, to]() -> Tween::Motion {
        const Vector3 from = ToEuler((*node.*Get)());
        // Signed turns, so that going from 350 to 10 adds 20 and passes through 360 instead of
        // running back by 340.
        const Vector3 turn{DeltaAngle(from.x, to.x), DeltaAngle(from.y, to.y), DeltaAngle(from.z, to.z)};
        return [=](float t) { (*node.*Set)(FromEuler(t == 1.f ? to : from + turn * t)); };
    });
}

}  // namespace

Tween TweenPosition(Ref<SceneObject> node, Vector3 to, float seconds) {
    return TweenValue(node, &Transform::Position, &Transform::SetPosition, to, seconds);
}

Tween TweenLocalPosition(Ref<SceneObject> node, Vector3 to, float seconds) {
    return TweenValue(node, &Transform::LocalPosition, &Transform::SetLocalPosition, to, seconds);
}

Tween TweenScale(Ref<SceneObject> node, Vector3 to, float seconds) {
    return TweenValue(node, &Transform::LocalScale, &Transform::SetLocalScale, to, seconds);
}

Tween TweenPosition(Ref<SceneObject> node, Axis axis, float to, float seconds) {
    return TweenAxis<&Transform::Position, &Transform::SetPosition>(node, axis, to, seconds);
}

Tween TweenLocalPosition(Ref<SceneObject> node, Axis axis, float to, float seconds) {
    return TweenAxis<&Transform::LocalPosition, &Transform::SetLocalPosition>(node, axis, to, seconds);
}

Tween TweenScale(Ref<SceneObject> node, Axis axis, float to, float seconds) {
    return TweenAxis<&Transform::LocalScale, &Transform::SetLocalScale>(node, axis, to, seconds);
}

Tween TweenRotation(Ref<SceneObject> node, Vector3 toDegrees, float seconds) {
    return TweenAngles<&Transform::Rotation, &Transform::SetRotation>(node, toDegrees, seconds);
}

Tween TweenLocalRotation(Ref<SceneObject> node, Vector3 toDegrees, float seconds) {
    return TweenAngles<&Transform::LocalRotation, &Transform::SetLocalRotation>(node, toDegrees, seconds);
}

Tween TweenPath(Ref<SceneObject> node, std::vector<Vector3> points, float seconds, float lookAhead) {
    // The points are moved out, so this may run only once, as `State::Run` sees to.
    return Tween(node, seconds, [node, lookAhead, points = std::move(points)]() mutable -> Tween::Motion {
        // The node's own place opens the path, unless the first point is already there. An empty
        // list thus gives a path of one point, where the node stays.
        if (points.empty() || Length(points.front() - node->Position()) > 1e-4f)
            points.insert(points.begin(), node->Position());
        return [node, lookAhead, path = SplinePath(std::move(points))](float t) {
            node->SetPosition(path.PointAt(t));
            if (lookAhead <= 0.f) return;
            // Near the end the heading is held: with a `lookAhead` of 0.1, from 0.9 onwards the
            // node faces along the last tenth instead of losing its direction.
            const float behind = std::min(t, 1.f - lookAhead);
            const Vector3 heading = Normalized(path.PointAt(behind + lookAhead) - path.PointAt(behind));
            if (heading != Vector3(0)) node->SetRotation(Facing(heading));
        };
    });
}

Tween TweenShake(Ref<SceneObject> node, float seconds, float strength, int joltsPerSecond, float scatter) {
    // Two is the least that leaves a displaced stop between the fixed first and last ones. Half a
    // second at 10 a second gives 5 jolts, with four displaced stops at 1, 0.8, 0.6 and 0.4 of the
    // strength.
    const int jolts = std::max(TruncateToInt(seconds * static_cast<float>(joltsPerSecond)), 2);
    const auto begin = [=]() -> Tween::Motion {
        std::vector<Vector3> stops(static_cast<std::size_t>(jolts) + 1, node->LocalPosition());
        float angle = GlobalRandom::Range(0.f, 360.f);
        for (std::size_t i = 1; i + 1 < stops.size(); ++i) {
            const float fade = 1.f - static_cast<float>(i - 1) / static_cast<float>(jolts);
            stops[i] += ToVector3(Rotated({strength * fade, 0}, angle));
            angle += 180.f + GlobalRandom::Range(-scatter, scatter);
        }
        return [node, stops = std::move(stops)](float t) {
            // Clamped because some eases leave [0, 1], which would index outside `stops`. With 5
            // jolts, 0.5 gives 2.5: halfway in time from stop 2 to stop 3.
            const float place = Clamp01(t) * static_cast<float>(stops.size() - 1);
            const auto from = static_cast<std::size_t>(place);
            const Vector3 to = stops[std::min(from + 1, stops.size() - 1)];
            node->SetLocalPosition(Lerp(stops[from], to, Eased(Ease::OutQuad, place - std::floor(place))));
        };
    };
    // Each jolt has its own ease, so the default one over the whole would crowd the jolts towards
    // the start.
    return Tween(node, seconds, begin).Eased(Ease::Linear);
}

}  // namespace engine
