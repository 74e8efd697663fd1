#pragma once

#include <array>
#include <bit>
#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/physics/shape_index.h"
#include "engine/physics/touch_table.h"
#include "engine/scene/layers.h"

class b2Body;
class b2World;

namespace engine {

class Body;

/// The service behind bodies, colliders and queries; the game has no need of it. Box2D pushes solid shapes apart and
/// does nothing else: triggers and queries go through an index for each layer.
///
/// Changes to transforms and shapes are only noted as they happen, and taken over before the next query or step.
class PhysicsWorld final {
public:
    /// What the simulation is writing to transforms, which must not be taken for teleports.
    enum class Writing { Nothing, SteppedPoses, InterpolatedPoses };

    PhysicsWorld();
    ~PhysicsWorld();

    void Add(Body& body);
    void Remove(Body& body);
    void NoteStale(Body& body);
    void NoteStale(Collider& collider);
    void CatchUp();
    void NoteWithdrawn(Collider& collider) { _touches.Break(collider); }
    void EndPendingTouches() { _touches.TellOfBreaks(); }

    Writing NowWriting() const { return _writing; }
    LayerMask LayersMetBy(Layer layer) const { return LayerAt(layer).Meets; }
    ShapeIndex& IndexOf(Layer layer, bool triggers) {
        return triggers ? LayerAt(layer).Triggers : LayerAt(layer).Solids;
    }
    b2World& Solver() const;
    /// A static body of the solver.
    b2Body* CreateSolid(const Pose& pose) const;

    /// Visits the colliders that may overlap `area`, for as long as `visit` returns true.
    template <class Visit>
    void VisitNear(const Shape& area, LayerMask layers, Visit visit) {
        CatchUp();
        for (std::uint32_t bits = layers.Bits; bits != 0; bits &= bits - 1) {
            const LayerShapes& layer = LayerAt({std::countr_zero(bits)});
            if (!layer.Solids.VisitNear(area, visit) || !layer.Triggers.VisitNear(area, visit)) return;
        }
    }

private:
    struct LayerShapes {
        ShapeIndex Solids, Triggers;
        LayerMask Meets;
    };
    class FilteredSolver;

    LayerShapes& LayerAt(Layer layer) { return _layers[static_cast<std::size_t>(layer.Index)]; }
    const LayerShapes& LayerAt(Layer layer) const { return _layers[static_cast<std::size_t>(layer.Index)]; }
    template <class Write>
    void WritePoses(Writing writing, Write write);
    void Step();
    void KeepOutOfSolids() const;
    void FindContacts();
    void FindOverlaps();
    void FindOverlaps(const ShapeIndex& some, const ShapeIndex& others);

    std::array<LayerShapes, 32> _layers;
    std::unique_ptr<FilteredSolver> _solver;
    std::vector<Body*> _bodies;
    std::vector<Ref<Body>> _staleBodies;
    std::vector<Ref<Collider>> _staleColliders;
    TouchTable _touches;
    Writing _writing = Writing::Nothing;
};

}  // namespace engine
