#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

/// The pose of a scene object: its place, turn and scale within its parent, and the cached pose in the world.
class Transform {
public:
    Vector3 LocalPosition() const { return _position; }
    void SetLocalPosition(Vector3 position);
    Quaternion LocalRotation() const { return _rotation; }
    void SetLocalRotation(Quaternion rotation);
    Vector3 LocalScale() const { return _scale; }
    void SetLocalScale(Vector3 scale);
    /// The turn about z, in [0, 360).
    float LocalAngle() const { return ToEuler(_rotation).z; }
    void SetLocalAngle(float degrees) { SetLocalRotation(AroundZ(degrees)); }

    Vector3 Position() const { return _above ? Vector3(LocalToWorld()[3]) : _position; }
    void SetPosition(Vector3 position);
    Vector2 Position2D() const { return ToVector2(Position()); }
    /// Keeps z.
    void SetPosition2D(Vector2 position) { SetPosition(ToVector3(position, Position().z)); }
    /// Under a mirrored parent a turn is mirrored too, so the world rotation is the one that is seen.
    Quaternion Rotation() const;
    void SetRotation(Quaternion rotation);
    float Angle() const { return ToEuler(Rotation()).z; }
    void SetAngle(float degrees) { SetRotation(AroundZ(degrees)); }
    /// The product of the scales up the tree, signs included; exact unless a stretched parent has a turned child.
    Vector3 WorldScale() const { return _above ? _above->WorldScale() * _scale : _scale; }

    Vector3 Right() const { return Rotation() * Vector3(1, 0, 0); }
    Vector3 Up() const { return Rotation() * Vector3(0, 1, 0); }
    Vector3 Forward() const { return Rotation() * Vector3(0, 0, 1); }
    /// Turns about z so that the axis points along the direction. A zero direction gives no turn at all.
    void SetRight(Vector2 direction) { SetAngle(SignedAngle({1, 0}, direction)); }
    void SetUp(Vector2 direction) { SetAngle(SignedAngle({0, 1}, direction)); }

    const Matrix4& LocalToWorld() const {
        if (_stale) Recompute();
        return _world;
    }
    Vector3 TransformPoint(Vector3 local) const { return LocalToWorld() * Vector4(local, 1.f); }
    Vector3 TransformVector(Vector3 local) const { return LocalToWorld() * Vector4(local, 0.f); }
    /// An axis scaled to nothing gives 0.
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 InverseTransformVector(Vector3 world) const;

protected:
    ~Transform() = default;

private:
    friend class SceneObject;

    void Recompute() const;
    void Changed(TransformChange change);
    Vector3 IntoOwnSpace(Vector3 inParent) const;

    Transform* _above = nullptr;
    Vector3 _position;
    Quaternion _rotation;
    Vector3 _scale{1.f};
    mutable Matrix4 _world;
    mutable bool _stale = true;
};

}  // namespace engine
