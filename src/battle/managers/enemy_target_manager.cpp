/*
 * Chooses what enemies chase and limits how often that is worked out. Each enemy's Target asks the
 * manager for an object, keeps it for a few seconds and caches its position between reads. Its
 * queries are counted as hero or other, and LateUpdate hands the frame's totals to the next frame,
 * where they steer new choices towards the hero.
 */
#include "battle/managers/enemy_target_manager.h"

#include "battle/core.h"
#include "characters/enemies/enemy_controller_base.h"
#include "characters/hero/i_player_controller.h"
#include "characters/hero/player_controller.h"
#include "engine/core/global_random.h"
#include "scenarios/level_director.h"

namespace core {

namespace {

constexpr float TargetsRefreshSeconds = 0.25f;
constexpr float MinHeroShare = 0.6f;
/// An enemy this close to its target sees its every move.
constexpr float CloseRange = 4.f;

Ref<SceneObject> Hero() {
    const Ref<PlayerController>& player = Core::Instance().Player();
    return player ? &player->Node() : nullptr;
}

float InAbout(float minSeconds, float maxSeconds) {
    // The random spread keeps enemies that started together from all refreshing in the same frame.
    return Clock::Now() + engine::GlobalRandom::Range(minSeconds, maxSeconds);
}

float NextChoiceTime() {
    return InAbout(2.f, 5.f);
}

}  // namespace

void EnemyTargetManager::SetTargets(float maxDistanceToPlayer, std::span<const Ref<SceneObject>> targets) {
    _maxDistanceToPlayer = maxDistanceToPlayer;
    _targets.clear();
    for (const Ref<SceneObject>& target : targets) {
        // The hero is left out because GetTarget weighs him separately. The position is stored at
        // once, so the entry is usable before the next refresh.
        if (target && target != Hero()) _targets.push_back({target, target->Position()});
    }
}

void EnemyTargetManager::Update() {
    if (Clock::Now() < _updateTime || _targets.empty()) return;
    _updateTime = Clock::Now() + TargetsRefreshSeconds;
    // Destroyed objects must go before the next line reads their positions.
    std::erase_if(_targets, [](const Entry& entry) { return !entry.Transform; });
    for (Entry& entry : _targets) entry.Position = entry.Transform->Position();
}

void EnemyTargetManager::LateUpdate() {
    // The counts start again from zero here, so queries made after this call belong to the next
    // frame's totals.
    _previousPlayerCount = std::exchange(_playerCount, 0);
    _previousOtherCount = std::exchange(_otherCount, 0);
}

Ref<SceneObject> EnemyTargetManager::GetTarget(Vector3 position, const EnemyControllerBase& enemy) {
    const Ref<SceneObject> hero = Hero();
    if (!hero || _targets.empty() || Core::Instance().PlayerMode() == PlayerMode::Titan) return hero;
    if (TakeForHeroShare(enemy)) return hero;

    const float toHero = engine::SquaredLength(hero->Position() - position);
    // Squares are compared, which spares the square roots.
    if (toHero <= _maxDistanceToPlayer * _maxDistanceToPlayer) return hero;

    Ref<SceneObject> nearest;
    float toNearest = engine::Infinity;
    for (const Entry& entry : _targets) {
        const float distance = engine::SquaredLength(entry.Position - position);
        // An object may have been destroyed since the last refresh, and its entry is then passed
        // over.
        if (!entry.Transform || distance >= toNearest) continue;
        nearest = entry.Transform;
        toNearest = distance;
    }
    // The hero can win beyond the maximum distance too: with him 12 away and the nearest object 15
    // away he is chosen, but with an object 8 away it is the object. A tie goes to the object. If
    // no entry is alive, `toNearest` is still infinite and the hero is returned.
    return toHero < toNearest ? hero : nearest;
}

bool EnemyTargetManager::TakeForHeroShare(const EnemyControllerBase& enemy) {
    const TeleportMode mode = enemy.TeleportMode();
    // A positive other count also keeps the total below from being zero.
    if ((mode != TeleportMode::Around && mode != TeleportMode::Direction) || _previousOtherCount <= 0) return false;
    const auto total = static_cast<float>(_previousPlayerCount + _previousOtherCount);
    if (static_cast<float>(_previousPlayerCount) / total >= MinHeroShare) return false;
    // Moving one query across makes the next enemy that chooses in this frame see the new share.
    // From 5 hero and 5 other the share is 0.5, so one enemy is taken; at 6 and 4 it is 0.6 and
    // the next is left to the distance rules.
    ++_previousPlayerCount;
    --_previousOtherCount;
    return true;
}

EnemyTargetManager::Target::Target(Ref<EnemyControllerBase> owner) : _owner(owner) {
    Reset();
}

void EnemyTargetManager::Target::Reset() {
    _target = nullptr;
    _targetPosition = {};
    _updateTime = InAbout(0.3f, 1.f);
    _getTargetTime = NextChoiceTime();
}

void EnemyTargetManager::Target::SetPriorityActor(const PriorityActor& actor) {
    if (actor.Time <= 0.f) return;
    const auto character = Core::Instance().LevelDirector().GetActor(actor.Id).As<CharacterControllerBase>();
    if (!character) return;
    _target = character->Node();
    // A time of 4 holds the actor for 2 to 6 seconds, though Update drops it sooner if it is
    // destroyed or inactive.
    _getTargetTime = InAbout(0.5f * actor.Time, 1.5f * actor.Time);
    // Makes the next query read the new target's position instead of using the old target's.
    _updateTime = -engine::Infinity;
}

Ref<SceneObject> EnemyTargetManager::Target::GetTransform(Vector3 position) {
    Update(position);
    return _target;
}

Vector3 EnemyTargetManager::Target::GetPosition(Vector3 position, bool accurate) {
    Update(position);
    return accurate && _target ? _target->Position() : _targetPosition;
}

bool EnemyTargetManager::Target::IsTargetIsPlayer(Vector3 position) {
    return GetTransform(position) == Hero();
}

Vector3 EnemyTargetManager::Target::GetDirection(EnemyType enemyType, Vector3 position) {
    const Core& level = Core::Instance();
    if (enemyType == EnemyType::Elite && level.PlayerMode() == PlayerMode::Titan) {
        const auto titan = level.Player().As<IPlayerController>();
        // Points away from the hero. This path skips Update, so it neither refreshes the target
        // nor counts as a query.
        if (titan && titan->EnemiesGetScared()) return position - Hero()->Position();
    }
    return GetPosition(position, false) - position;
}

void EnemyTargetManager::Target::Update(Vector3 position) {
    EnemyTargetManager& manager = Core::Instance().EnemyTargetManager();
    const float now = Clock::Now();
    if (!_target || !_target->IsActiveInHierarchy() || now > _getTargetTime) {
        _target = manager.GetTarget(position, *_owner);
        _updateTime = -engine::Infinity;
        _getTargetTime = NextChoiceTime();
    }
    // Measured to the cached position, so a distant target that rushes in is noticed at the next
    // timed read.
    const bool isClose = engine::SquaredLength(_targetPosition - position) < CloseRange * CloseRange;
    if (_target && (now > _updateTime || isClose)) {
        _targetPosition = _target->Position();
        _updateTime = InAbout(0.1f, 0.25f);
    }
    // The null test matters when there is no hero either: two nulls would compare equal and count
    // as the hero.
    ++(_target && _target == Hero() ? manager._playerCount : manager._otherCount);
}

}  // namespace core
