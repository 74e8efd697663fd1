/*
 * Keeps a collider's world shape, its entry in a layer's index and its solver fixture in line with
 * the node's transform. Setters and transform changes only queue it with the physics world, whose
 * CatchUp later calls Refresh to enter, update or withdraw it. Disabling skips the queue and
 * withdraws at once.
 */
#include "engine/physics/collider.h"

#include <box2d/box2d.h>

#include "engine/core/register.h"
#include "engine/core/services.h"
#include "engine/physics/body.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

bool IsNear(Vector2 a, Vector2 b) {
    // The limit is squared, so points less than 0.001 apart count as equal.
    return SquaredLength(a - b) < 1e-6f;
}

}  // namespace

ENGINE_REGISTER(Collider)
ENGINE_REGISTER(CircleCollider)
ENGINE_REGISTER(BoxCollider)

void Collider::SetOffset(Vector2 offset) {
    _offset = offset;
    MarkStale();
}

Ref<Body> Collider::AttachedBody() const {
    return _body && !_stale ? _body : Node().GetInParents<Body>();
}

Bounds Collider::WorldBounds() const {
    Service<PhysicsWorld>().CatchUp();
    const Shape shape = _index ? _shape : ShapeFromTransform();
    return {ToVector3(shape.Center.Position, Node().Position().z), ToVector3(shape.Extents())};
}

void Collider::OnDisabled() {
    Withdraw();
    Service<PhysicsWorld>().EndPendingTouches();
}

void Collider::OnTransformChanged(TransformChange, const SceneObject&) {
    // The simulation's own writes move a body and its colliders as one.
    if (_index && Service<PhysicsWorld>().NowWriting() != PhysicsWorld::Writing::Nothing) return;
    MarkStale();
}

void Collider::MarkStale() {
    // The flag keeps a collider from being queued twice. Refresh clears it before its early
    // returns, so that a later change can queue it again.
    if (IsActiveAndEnabled() && !std::exchange(_stale, true)) Service<PhysicsWorld>().NoteStale(*this);
}

void Collider::MarkBranchStale(const SceneObject& node) {
    for (Component* component : node.Components()) {
        if (auto* collider = dynamic_cast<Collider*>(component)) collider->MarkStale();
    }
    for (const SceneObject* child : node.Children()) MarkBranchStale(*child);
}

void Collider::Refresh() {
    _stale = false;
    if (!IsActiveAndEnabled()) return;
    Body* body = Node().GetInParents<Body>().Get();
    const Shape shape = ShapeFromTransform();
    // A NaN or infinity in either term makes the sum non-finite, which keeps such a shape out of
    // the index and the solver.
    const Vector2 reach = shape.Center.Position + shape.Extents();
    const bool takesPart = (!body || body->IsActiveAndEnabled()) && std::isfinite(reach.x + reach.y);
    // A change of body means leaving first, as the fixture and the entry in _colliders belong to
    // the old one.
    if (body != _body || !takesPart) Withdraw();
    if (!takesPart) return;
    if (!_index) Enter(body);

    // The transform holds the shown pose, so the offset is measured from that and then applied to
    // the stepped one. With an unturned body shown at x = 4 but stepped to 5, a collider seen at 6
    // has offset 2 and is placed at 7.
    const Pose onBody = body ? body->ShownPose().ToLocal(shape.Center) : Pose{};
    // Compared with the values last accepted, so rounding alone rebuilds no fixture, while slow
    // changes add up until they do.
    const bool reshaped = !IsNear(shape.HalfSize + shape.Radius, _shape.HalfSize + _shape.Radius) ||
                          !IsNear(onBody.Position, _onBody.Position) ||
                          (!shape.IsCircle() && !IsNear(onBody.Right, _onBody.Right));
    if (reshaped || !_fixture) {
        DropFixture();
        _shape = shape;
        _onBody = onBody;
    }
    // Has to come before BuildFixture, which reads the centre set here when there is no body.
    PlaceOn(body ? Pose{body->_stepped.Position, body->_right} : shape.Center);

    if (!_fixture) {
        BuildFixture();
    } else if (!body) {
        const Pose& pose = _shape.Center;
        _fixture->GetBody()->SetTransform({pose.Position.x, pose.Position.y}, AngleOf(pose.Right) * DegreesToRadians);
    }
}

void Collider::Enter(Body* body) {
    _layer = Node().GetLayer();
    _index = &Service<PhysicsWorld>().IndexOf(_layer, _isTrigger);
    _place = _index->Add(*this);
    _body = body;
    _componentsSearched = 0;
    if (body) body->_colliders.push_back(this);
}

void Collider::Withdraw() {
    if (!_index) return;
    // Must run while _body is still set, since that decides what gets destroyed.
    DropFixture();
    // The collider that Remove returns takes over the freed place and has to know it.
    std::exchange(_index, nullptr)->Remove(_place)._place = _place;
    if (_body) std::erase(std::exchange(_body, nullptr)->_colliders, this);
    Service<PhysicsWorld>().NoteWithdrawn(*this);
}

void Collider::PlaceOn(const Pose& body) {
    _shape.Center = body.ToWorld(_onBody);
    _index->Move(_place, _shape);
}

void Collider::BuildFixture() {
    PhysicsWorld& world = Service<PhysicsWorld>();
    if (_isTrigger || world.LayersMetBy(_layer) == LayerMask{}) return;

    const b2Vec2 center{_onBody.Position.x, _onBody.Position.y};
    b2CircleShape circle;
    b2PolygonShape box;
    b2FixtureDef fixture;
    if (_shape.IsCircle()) {
        circle.m_p = center;
        circle.m_radius = _shape.Radius;
        fixture.shape = &circle;
    } else {
        box.SetAsBox(_shape.HalfSize.x, _shape.HalfSize.y, center, AngleOf(_onBody.Right) * DegreesToRadians);
        fixture.shape = &box;
    }
    fixture.friction = 0.f;
    fixture.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    _fixture = (_body ? &_body->Solid() : world.CreateSolid(_shape.Center))->CreateFixture(&fixture);
}

void Collider::DropFixture() {
    b2Fixture* fixture = std::exchange(_fixture, nullptr);
    if (!fixture) return;
    b2Body* solid = fixture->GetBody();
    // A body's solver body is shared by its colliders, while a free collider's was made for this
    // one fixture and goes with it.
    _body ? solid->DestroyFixture(fixture) : solid->GetWorld()->DestroyBody(solid);
}

Shape Collider::ShapeFromTransform() const {
    const Matrix4& toWorld = Node().LocalToWorld();
    const Vector2 right(toWorld[0]), up(toWorld[1]);
    const Vector2 scale{Length(right), Length(up)};
    // The axes still carry the scale, so an offset of (1, 0) on a node scaled by 2 lies 2 units
    // away.
    const Vector2 center = Vector2(toWorld[3]) + right * _offset.x + up * _offset.y;
    return ShapeAt({center, scale.x > 0.f ? right / scale.x : Vector2(1, 0)}, scale);
}

void CircleCollider::SetRadius(float radius) {
    _radius = radius;
    MarkStale();
}

Shape CircleCollider::ShapeAt(Pose center, Vector2 scale) const {
    return Shape::Circle(center.Position, std::abs(_radius) * std::max(scale.x, scale.y));
}

void BoxCollider::SetSize(Vector2 size) {
    _size = size;
    MarkStale();
}

Shape BoxCollider::ShapeAt(Pose center, Vector2 scale) const {
    return Shape::Box(center, _size * scale);
}

}  // namespace engine
