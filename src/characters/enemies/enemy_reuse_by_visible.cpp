#include "characters/enemies/enemy_reuse_by_visible.h"

#include "battle/core.h"
#include "battle/level/level_map.h"
#include "battle/utils/level_helper.h"
#include "characters/enemies/enemy_controller_base.h"
#include "characters/hero/player_controller.h"
#include "engine/core/global_random.h"
#include "engine/core/register.h"
#include "engine/render/renderer.h"
#include "frame/engine/frame_locker.h"

namespace core {

ENGINE_REGISTER(EnemyReuseByVisible)

namespace {

constexpr int MaxMovesPerFrame = 10;
constexpr float DirectionDistance = 8.f;
constexpr float Clearance = 2.f;

/// Shared by all enemies, so that a crowd out of sight comes back a few at a time.
helpers::FrameLocker& MoveBudget() {
    static helpers::FrameLocker budget(MaxMovesPerFrame);
    return budget;
}

}  // namespace

void EnemyReuseByVisible::OnCreated() {
    _layerMask = engine::LayerMask::Named({"Fence", "LevelObjects", "EnemySpawnBlocker", "Player", "Allies"});
}

void EnemyReuseByVisible::Initialize(Ref<EnemyControllerBase> root, Ref<engine::Renderer> renderer, TeleportMode mode) {
    Mode = mode;
    _root = root;
    _renderer = renderer;
    if (Node().IsActiveInHierarchy()) ResetTime();
}

void EnemyReuseByVisible::ResetTime() {
    _nextTime = Clock::Now() + engine::GlobalRandom::Range(2.f, 4.f);
}

bool EnemyReuseByVisible::IsVisible() const {
    return _renderer->IsVisible();
}

void EnemyReuseByVisible::OnLateUpdate() {
    if (!Teleports() || Clock::Now() < _nextTime || _root->IsDead()) return;
    const bool chasesPlayer = _root->Target().IsTargetIsPlayer(_root->Position());
    // Once this frame's moves are spent the enemy waits for the next one. Asking whether it is seen would cost a walk
    // over its whole rig, which in a large crowd out of sight is repeated for every one still waiting.
    if (chasesPlayer && !MoveBudget().CanActivate()) return;
    if (!chasesPlayer || IsVisible() || Reposition()) ResetTime();
}

bool EnemyReuseByVisible::Reposition() {
    if (!Teleports() || !MoveBudget().Activate()) return false;

    const Vector3 point = ChoosePoint();
    if (!LevelMap::CheckForSpawnPossibility(engine::ToVector2(point), Clearance, _layerMask)) return false;
    _root->SetPosition(point);
    _root->SetUniqueId();  // whatever was homing in on it must not follow the jump
    return true;
}

Vector3 EnemyReuseByVisible::ChoosePoint() const {
    if (Mode == TeleportMode::Around) return LevelHelper::GetPositionNearPlayer();
    const Vector3 player = Core::Instance().Player()->Position();
    return player + engine::Normalized(_root->Position() - player) * DirectionDistance;
}

}  // namespace core
