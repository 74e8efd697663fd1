/*
 * Steers an ally and picks its targets by way of behaviours that an AllyController runs. In a
 * fixed step each behaviour first makes sure of its actor through FindActor. The movers then write
 * the ally's TargetPosition, or leave it as it was when there is no actor, while the protecting
 * one keeps the reference for SelectTarget.
 */
#include "characters/allies/ally_behaviours.h"

#include "battle/core.h"
#include "characters/allies/ally_controller.h"
#include "characters/allies/path_spline.h"
#include "engine/core/global_random.h"
#include "engine/core/register.h"
#include "scenarios/level_director.h"

namespace core {

ENGINE_REGISTER(IAllyBehaviour)
ENGINE_REGISTER(AllyMovementBehaviour)
ENGINE_REGISTER(ActorFollowingBehaviour)
ENGINE_REGISTER(PathFollowingBehaviour)
ENGINE_REGISTER(ActorProtectionBehaviour)

namespace {

constexpr float GuardedShareOfReach = 0.5f;
constexpr float TouchingDistanceSquared = 1e-5f;

bool IsInPlay(const SceneObject& node) {
    return node.IsActiveInHierarchy();
}

bool IsInPlay(const Component& component) {
    return IsInPlay(component.Node());
}

/// Fills `found` from the scene object of the actor, and tells whether it is filled. One that is switched off is looked
/// for again, as its name may have passed on: the Titan hands "player" back to the hero.
template <class T>
bool FindActor(Ref<T>& found, const std::string& name) {
    // If the new lookup gives no actor, the old reference stays, so a result of true does not mean
    // that the actor is in play.
    if (!(found && IsInPlay(*found)) && !name.empty()) {
        const auto actor = Core::Instance().LevelDirector().GetActor(name).As<Component>();
        if (actor) found = actor->Node().Get<T>();
    }
    return static_cast<bool>(found);
}

}  // namespace

void AllyMovementBehaviour::Initialize(AllyController& ally) {
    // A count and not a flag: with two movers attached, removing one leaves 1 and the ally steers
    // on.
    ++ally.MoveToTarget;
}

void AllyMovementBehaviour::Finalize(AllyController& ally) {
    --ally.MoveToTarget;
}

std::unique_ptr<IAllyBehaviour> ActorFollowingBehaviour::Clone() const {
    return std::make_unique<ActorFollowingBehaviour>(*this);
}

void ActorFollowingBehaviour::FixedUpdate(AllyController& ally) {
    if (!FindActor(_actorTransform, _actor)) return;
    const Vector3 actor = _actorTransform->Position();
    // The point of the circle nearest to the ally: an actor at (0, 0), an ally at (5, 0) and a
    // radius of 1 give (1, 0).
    ally.TargetPosition = actor + engine::Normalized(ally.Position() - actor) * _arrivingRadius;
}

std::unique_ptr<IAllyBehaviour> PathFollowingBehaviour::Clone() const {
    return std::make_unique<PathFollowingBehaviour>(*this);
}

void PathFollowingBehaviour::FixedUpdate(AllyController& ally) {
    if (!FindActor(_path, _pathActor)) return;
    ally.TargetPosition =
        engine::ToVector3(_path->GetTargetPosition(ally.Node().Position2D(), _arrivingRadius, ally.Speed()));
}

std::unique_ptr<IAllyBehaviour> ActorProtectionBehaviour::Clone() const {
    return std::make_unique<ActorProtectionBehaviour>(*this);
}

void ActorProtectionBehaviour::FixedUpdate(AllyController&) {
    FindActor(_protectionTarget, _protectedActor);
}

Ref<CharacterControllerBase> ActorProtectionBehaviour::SelectTarget(AllyController& ally) {
    const Ref<CharacterControllerBase> threat = DrawThreat(ally);
    return threat ? threat : SkillHelper::GetNearestEnemy(ally.Position(), ally.ShootRadius());
}

Ref<CharacterControllerBase> ActorProtectionBehaviour::DrawThreat(const AllyController& ally) {
    // FindActor may have kept an actor that is switched off.
    if (!_protectionTarget || !_protectionTarget->IsActiveInHierarchy()) return {};
    const Vector3 center = _protectionTarget->Position();
    const float reach = ally.ShootRadius();
    SkillHelper::GetAllEnemiesInRange(_enemies, center, reach * GuardedShareOfReach);
    // With a reach of 7, a threat is within 3.5 of the protected actor and also within 7 of the
    // ally.
    std::erase_if(_enemies, [&](const auto& enemy) {
        return engine::SquaredLength(enemy->Position() - ally.Position()) > reach * reach;
    });
    if (_enemies.empty()) return {};

    const auto weightOf = [&](const Ref<CharacterControllerBase>& enemy) {
        // The floor keeps the weight finite for an enemy right on the centre.
        return 1.f / std::max(engine::SquaredLength(enemy->Position() - center), TouchingDistanceSquared);
    };
    float total = 0.f;
    for (const auto& enemy : _enemies) total += weightOf(enemy);
    // Enemies at distances 1 and 2 weigh 1 and 0.25, so of a total of 1.25 the nearer one gets 80
    // percent of the draws.
    float rest = engine::GlobalRandom::Range(0.f, total);
    for (const auto& enemy : _enemies) {
        if ((rest -= weightOf(enemy)) <= 0.f) return enemy;
    }
    // Rounding can leave a little of `rest` after the last subtraction.
    return _enemies.back();
}

}  // namespace core
