/*
 * Runs a boss as a state machine fed by a queue of actions drawn from its cycle. Initialization
 * restores what an earlier life changed, sets up the aim line and guns, and starts the selection;
 * the updates then drive the current state before the base class. CalculateNextAction hands out
 * the queue and refills it when empty, from the override cycle if there is one. A hit that leaves
 * little enough health interrupts the boss and replaces it with copies, whose deaths bring about
 * its own. The template checks report faults as text.
 */
#include "characters/boss/boss_controller.h"

#include "battle/core.h"
#include "battle/core_constants.h"
#include "battle/managers/core_pooling_manager.h"
#include "battle/utils/level_helper.h"
#include "characters/base/character_blink.h"
#include "characters/base/fx/aim_line_fx.h"
#include "characters/boss/basic_states.h"
#include "characters/boss/select_next_action_state.h"
#include "engine/assets/assets.h"
#include "engine/core/register.h"
#include "engine/physics/collider.h"
#include "frame/engine/random.h"

namespace core {

ENGINE_REGISTER(BossController)

namespace {

bool IsEnemy(const std::string& id) {
    const std::string& key = LevelHelper::GetResourceKey(id);
    return engine::Assets::IsTemplate(key) && engine::Assets::Template(key)->Get<EnemyControllerBase>();
}

}  // namespace

void BossController::OnCreated() {
    EnemyControllerBase::OnCreated();
    // Remembered once per object, so that each initialization can put the template's type back.
    _rigidbodyType = _rigidbody->Type();
}

Task<> BossController::InitializeInternal(EnemySpawnData spawnData) {
    co_await EnemyControllerBase::InitializeInternal(std::move(spawnData));
    _health = HealthMax();  // the first action's conditions are checked below
    // A split leaves the boss deactivated and its collider off, which a reused object must not
    // inherit.
    _splitted = false;
    _deactivated = false;
    _overrideCycle = nullptr;
    SetBlinkColor(Color::White);
    _rigidbody->SetType(_rigidbodyType);
    _collider->SetEnabled(true);

    AimLineInst = Core::Instance().PoolingManager().GetInstanceFromCache(aimLineFxRes, /*deactivated=*/true);
    if (AimLineInst) AimLineInst->SetPointsCount(2);
    for (const Gun& gun : _guns) gun.Settings->Initialize(this);
    RestartSelection();
}

void BossController::OverrideCycle(std::shared_ptr<const BossBehaviours> behaviours) {
    // An empty cycle counts as no override, which brings back the boss's own cycle. Passing the
    // current override again does not interrupt anything.
    if (behaviours && behaviours->Cycle().empty()) behaviours = nullptr;
    if (behaviours == _overrideCycle) return;
    _overrideCycle = std::move(behaviours);
    RestartSelection();
}

void BossController::Interrupt() {
    SetState(nullptr);
    if (AimLineInst) AimLineInst->Node().SetActive(false);
}

void BossController::RestartSelection() {
    Interrupt();
    _dragCooldown.Reset();
    _idleCooldown.Reset();
    for (const Gun& gun : _guns) gun.Settings->Reload();  // an emptied gun would be waited for without end
    SetState(Make<boss::SelectNextActionState>(this));
}

void BossController::CalculateNextCycle() {
    ++_passCount;
    for (const CycleAction& action : _overrideCycle ? _overrideCycle->Cycle() : _cycle) {
        const int count = Core::Instance().Random().NextRange(action->MinAttempt(), action->MaxAttempt() + 1);
        // Copies of one action stand next to each other, in the cycle's order. A count of 0 leaves
        // the action out of this pass.
        for (int i = 0; i < count; ++i) _actionsToPerform.push_back(action);
    }
}

CycleAction BossController::CalculateNextAction() {
    if (_actionsToPerform.empty()) CalculateNextCycle();
    // The cycle may be empty or every count may be 0. The caller still gets an action, and the
    // next call draws again.
    if (_actionsToPerform.empty()) return std::make_shared<IdleCycleAction>();
    CycleAction next = std::move(_actionsToPerform.front());
    _actionsToPerform.pop_front();
    return next;
}

EnemyGunBase* BossController::FindGun(std::string_view id) const {
    const auto found = std::ranges::find(_guns, id, &Gun::Id);
    return found == _guns.end() ? nullptr : found->Settings.get();
}

// For callers that cannot go on without the gun; the template checks use FindGun to report a
// missing one instead.
EnemyGunBase& BossController::GetGun(std::string_view id) const {
    if (EnemyGunBase* gun = FindGun(id)) return *gun;
    throw std::out_of_range("Can't find Gun with id " + std::string(id));
}

float BossController::BlinkValue() const {
    return ColorController ? ColorController->BlinkAmount() : 0.f;
}

void BossController::SetBlinkValue(float value) {
    if (ColorController) ColorController->SetBlinkAmount(value);
}

Color BossController::BlinkColor() const {
    const auto* rig = dynamic_cast<const CharacterBlinkSkeleton*>(ColorController.get());
    return rig ? rig->BlinkColor() : Color::White;
}

// Only the skeleton variant has a colour. For other controllers the call does nothing, and
// BlinkColor answers white.
void BossController::SetBlinkColor(Color color) {
    if (auto* rig = dynamic_cast<CharacterBlinkSkeleton*>(ColorController.get())) rig->SetBlinkColor(color);
}

void BossController::MyFixedUpdate() {
    // Set once a split has produced a copy; from then on the boss only waits for its copies.
    if (_deactivated) return;
    if (_state) _state->FixedUpdate();
    EnemyControllerBase::MyFixedUpdate();
}

void BossController::MyUpdate() {
    if (_deactivated) return;
    if (_state) _state->Update();
    EnemyControllerBase::MyUpdate();
    for (const Gun& gun : _guns) {
        if (gun.Settings->IsAiming()) gun.Settings->AimingUpdate();
    }
}

void BossController::OnContactEntered(const engine::Contact& contact) {
    if (_state) _state->OnCollisionEnter(contact);
    if (contact.Other.Node().GetLayer() == Core::Instance().Constants().LayerBossFence) OnCollisionWithFence.Emit();
}

void BossController::OnHit(float val, Ref<CharacterControllerBase> damageDealer, DamageType damageType) {
    EnemyControllerBase::OnHit(val, damageDealer, damageType);
    // The threshold is a percentage: with 50 and a maximum of 200, the boss splits at 100 health
    // or less.
    if (_splitted || _splitEnemy.empty() || Health() * 100.f > _splitOnHealth * HealthMax()) return;
    // Set before the split begins, so that further hits cannot start a second one.
    _splitted = true;
    Interrupt();
    _collider->SetEnabled(false);
    ContactDamage()->SetEnabled(false);
    Split().Forget();
}

Task<> BossController::Split() {
    const CancellationToken level = Core::Cts();
    // The object may begin another life during the waits below. The id tells whether this is still
    // the boss that split.
    const int life = UniqueId();
    const EnemySpawnData spawnData(TeleportMode(), nullptr, Position());
    // Shares out the remaining health: 100 among 3 gives 33 each. The floor of 1 matters for small
    // rests, as 1 among 4 would round to 0.
    const int healthMax = std::max(engine::RoundToInt(Health() / static_cast<float>(_splitCount)), 1);
    _livingCopies = 0;
    for (int i = 0; i < _splitCount; ++i) {
        const auto copy = co_await LevelHelper::SpawnEnemy(_splitEnemy, 0, spawnData, {}, /*obstaclesCheck=*/false);
        // A failed spawn is not counted. If all fail, the boss stays active, the wait below ends
        // at once and the boss is killed.
        if (!copy) continue;
        copy->OverrideHealth(healthMax);
        ++_livingCopies;
        copy->OnDeath.Add({this, [this, life] {
                               if (UniqueId() == life) --_livingCopies;
                           }});
        _deactivated = true;
        Node().SetActive(false);
    }
    // Waiting starts after the last spawn, so a copy that dies early cannot end the split while
    // others are still to come.
    co_await engine::WaitUntil([this] { return _livingCopies <= 0; }, level);
    if (UniqueId() == life) InstantKill();
}

void BossController::Die(float val, bool isSilent) {
    // The death state comes first, so its animation is requested and the aim line returned before
    // the base class handles the death.
    SetState(Make<boss::DeathState>(this));
    EnemyControllerBase::Die(val, isSilent);
}

void BossController::OnReturnToCache() {
    SetState(nullptr);
    EnemyControllerBase::OnReturnToCache();
}

std::vector<std::string> BossController::TemplateFaults() const {
    std::vector<std::string> faults = EnemyControllerBase::TemplateFaults();
    for (const Gun& gun : _guns) {
        if (!gun.Settings) {
            faults.push_back("the gun " + gun.Id + " has no settings");
            // The checks below use the settings, so a gun without them is reported and skipped.
            continue;
        }
        gun.Settings->OnValidate(Node(), faults);
        if (!gun.Settings->CanReachFrom(_forceFieldRadius)) {
            faults.push_back("the gun " + gun.Id + " is empty, or its range cannot be reached");
        }
    }
    // The count must be at least 1 because Split divides the health by it.
    if (!_splitEnemy.empty() && (!IsEnemy(_splitEnemy) || _splitCount < 1)) faults.emplace_back("splits into nothing");
    std::ranges::move(CycleFaults(_cycle), std::back_inserter(faults));
    return faults;
}

std::vector<std::string> BossController::CycleFaults(const ActionCycle& cycle) const {
    std::vector<std::string> faults;
    const auto require = [&faults](bool holds, std::string fault) {
        if (!holds) faults.push_back(std::move(fault));
    };
    for (const CycleAction& entry : cycle) {
        const EnemyCycleActionBase* action = entry.get();
        // An empty entry is reported here and then passes harmlessly through the casts below,
        // which all yield null.
        require(action && action->MinAttempt() <= action->MaxAttempt(),
                "an action is empty or its attempts are reversed");
        require(!dynamic_cast<const DragShootCycleAction*>(action), "a DragShootCycleAction stalls the boss");
        if (const auto* shoot = dynamic_cast<const ShootCycleAction*>(action)) {
            const EnemyGunBase* gun = FindGun(shoot->GunId);
            require(gun, "Can't find Gun with id " + shoot->GunId);
            // ShootState ends after the action's duration, so aiming for 2 seconds in an action of
            // 1.5 would be cut off. A missing gun is reported only once, by the line above.
            require(!gun || gun->AimingDuration() < shoot->Duration, shoot->GunId + " is put away before it fires");
        } else if (const auto* drag = dynamic_cast<const DragCycleAction*>(action)) {
            const EnemyGunBase* gun = FindGun(drag->GunId);
            require(static_cast<bool>(aimLineFxRes), "a charge needs an aim line");
            require(!drag->ShootWhileDashing || (gun && gun->IsUnlimited()),
                    "a charge that shoots needs an unlimited gun, as nothing reloads it");
        } else if (const auto* minions = dynamic_cast<const MinionsCycleAction*>(action)) {
            require(minions->SpawnerPrefab && IsEnemy(minions->EnemyType), "minions need a marker and an enemy's id");
        } else if (const auto* random = dynamic_cast<const RandomCycleAction*>(action)) {
            // Checks the variants by the same rules, including random actions nested among them.
            std::ranges::move(CycleFaults(random->Variants()), std::back_inserter(faults));
        }
    }
    return faults;
}

}  // namespace core
