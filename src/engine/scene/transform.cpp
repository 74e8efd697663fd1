/*
 * Converts poses between world and parent space and fills the cached world matrix on demand.
 * Setters store local values and report through Changed to the scene object, which marks the
 * branch stale; the next LocalToWorld call recomputes. World rotation is composed up the tree
 * instead of being read from the matrix, where a mirroring scale would be mixed in.
 */
#include "engine/scene/transform.h"

#include "engine/scene/scene_object.h"

namespace engine {
namespace {

// Gives the turn as it looks through mirrored axes. With the scale (-1, 1, 1), z is multiplied by
// -1, so 30 degrees about z becomes -30. For scales other than zero, applying it twice gives the
// first rotation back.
Quaternion Mirrored(Quaternion rotation, Vector3 scale) {
    const Vector3 sign{Sign(scale.x), Sign(scale.y), Sign(scale.z)};
    return {rotation.w, rotation.x * sign.y * sign.z, rotation.y * sign.x * sign.z, rotation.z * sign.x * sign.y};
}

}  // namespace

void Transform::SetLocalPosition(Vector3 position) {
    _position = position;
    Changed(TransformChange::Position);
}

void Transform::SetLocalRotation(Quaternion rotation) {
    if (std::exchange(_rotation, rotation) != rotation) Changed(TransformChange::Rotation);
}

void Transform::SetLocalScale(Vector3 scale) {
    if (std::exchange(_scale, scale) != scale) Changed(TransformChange::Scale);
}

void Transform::SetPosition(Vector3 position) {
    SetLocalPosition(_above ? _above->InverseTransformPoint(position) : position);
}

Quaternion Transform::Rotation() const {
    return _above ? _above->Rotation() * Mirrored(_rotation, _above->WorldScale()) : _rotation;
}

void Transform::SetRotation(Quaternion rotation) {
    // Solves Rotation() for the local turn: the parent's turn is undone with the conjugate, its
    // inverse at unit length, and then the mirroring, which is its own inverse.
    SetLocalRotation(_above ? Mirrored(glm::conjugate(_above->Rotation()) * rotation, _above->WorldScale()) : rotation);
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    // The recursion starts at the root. Under an unturned root at x = 10 with scale 2, the world x
    // 14 becomes (14 - 10) / 2 = 2.
    return IntoOwnSpace((_above ? _above->InverseTransformPoint(world) : world) - _position);
}

Vector3 Transform::InverseTransformVector(Vector3 world) const {
    return IntoOwnSpace(_above ? _above->InverseTransformVector(world) : world);
}

Vector3 Transform::IntoOwnSpace(Vector3 inParent) const {
    Vector3 own = _rotation.w == 1.f && _rotation == Quaternion() ? inParent : glm::conjugate(_rotation) * inParent;
    for (int axis = 0; axis < 3; ++axis) own[axis] = _scale[axis] == 0.f ? 0.f : own[axis] / _scale[axis];
    return own;
}

void Transform::Recompute() const {
    const glm::mat3 turn = glm::mat3_cast(_rotation);
    const Vector3 columns[4] = {turn[0] * _scale.x, turn[1] * _scale.y, turn[2] * _scale.z, _position};
    if (_above) {
        const Matrix4& parent = _above->LocalToWorld();
        // The columns are multiplied as directions, without the parent's translation, which
        // belongs only to the fourth and is added to it afterwards.
        for (int i = 0; i < 4; ++i)
            _world[i] = parent[0] * columns[i].x + parent[1] * columns[i].y + parent[2] * columns[i].z;
        _world[3] += parent[3];
    } else {
        for (int i = 0; i < 4; ++i) _world[i] = Vector4(columns[i], i == 3 ? 1.f : 0.f);
    }
    _stale = false;
}

void Transform::Changed(TransformChange change) {
    // The downcast requires that a Transform exists only as the base of a SceneObject.
    static_cast<SceneObject*>(this)->OnPoseWritten(change);
}

}  // namespace engine
