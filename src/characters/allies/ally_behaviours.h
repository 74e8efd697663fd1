#pragma once

#include <string>

#include "characters/allies/i_ally_behaviour.h"
#include "skills/framework/skill_helper.h"

// Each behaviour looks for its actor in every step until it is there, and then keeps to it while it is in play.

namespace core {

class PathSpline;

/// The ally steers for as long as it has a behaviour of this kind. Of several, the one attached last decides where to.
class AllyMovementBehaviour : public IAllyBehaviour {
public:
    void Initialize(AllyController& ally) final;
    void Finalize(AllyController& ally) final;

protected:
    float _arrivingRadius = 1.f;

    ENGINE_FIELDS(AllyMovementBehaviour, IAllyBehaviour, _arrivingRadius)
};

/// Keeps the ally at the arriving radius from an actor.
class ActorFollowingBehaviour final : public AllyMovementBehaviour {
public:
    std::unique_ptr<IAllyBehaviour> Clone() const override;
    void FixedUpdate(AllyController& ally) override;

private:
    std::string _actor = "player";
    Ref<SceneObject> _actorTransform;

    ENGINE_FIELDS(ActorFollowingBehaviour, AllyMovementBehaviour, _actor)
};

/// Leads the ally along the `PathSpline` of an actor.
class PathFollowingBehaviour final : public AllyMovementBehaviour {
public:
    std::unique_ptr<IAllyBehaviour> Clone() const override;
    void FixedUpdate(AllyController& ally) override;

private:
    std::string _pathActor;
    Ref<PathSpline> _path;

    ENGINE_FIELDS(PathFollowingBehaviour, AllyMovementBehaviour, _pathActor)
};

/// Has the ally shoot at the enemies around an actor, the closer to it the likelier, and otherwise at its own nearest.
class ActorProtectionBehaviour final : public IAllyBehaviour {
public:
    std::unique_ptr<IAllyBehaviour> Clone() const override;
    void FixedUpdate(AllyController& ally) override;
    Ref<CharacterControllerBase> SelectTarget(AllyController& ally) override;

private:
    Ref<CharacterControllerBase> DrawThreat(const AllyController& ally);

    std::string _protectedActor;
    CharacterList _enemies;
    Ref<SceneObject> _protectionTarget;

    ENGINE_FIELDS(ActorProtectionBehaviour, IAllyBehaviour, _protectedActor)
};

}  // namespace core
