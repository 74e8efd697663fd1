/*
 * Runs an enemy's life from spawn to loot. Initialisation scales the stats by difficulty, resets
 * the target and attaches a contact trigger that reports back to this object. Physics steps gather
 * contact normals, which bend later move forces, while frame updates expire slow-downs and play
 * the flinch. Death stops the contact damage, waits for the animation, drops the loot and then
 * caches or destroys the object. Since enemies are reused, whatever a life changes, such as mass,
 * scale, attached views or extra loot, is put back at its end or at the next spawn.
 */
#include "characters/enemies/enemy_controller_base.h"

#include <boost/container/small_vector.hpp>

#include "battle/core.h"
#include "battle/core_constants.h"
#include "battle/items/boss_crate_field_item.h"
#include "battle/items/boss_crate_type.h"
#include "battle/items/filed_item_type.h"
#include "battle/loot/field_items_manager.h"
#include "battle/managers/core_pooling_manager.h"
#include "battle/managers/enemies_manager.h"
#include "battle/managers/enemy_difficulty_manager.h"
#include "characters/base/fx/damage_count_fx.h"
#include "characters/enemies/enemy_reuse_by_visible.h"
#include "characters/hero/i_player_controller.h"
#include "engine/assets/assets.h"
#include "engine/core/global_random.h"
#include "engine/core/register.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/sorting_group.h"
#include "frame/engine/random_utils.h"
#include "frame/utils/math_utils.h"
#include "skills/framework/skill_helper.h"
#include "ui/sound/sound_manager.h"

namespace core {

ENGINE_REGISTER(EnemyControllerBase)

namespace {

constexpr float HitFxDuration = 0.8f;
// Taken off in each update whatever the frame time: a blink of 0.8 is gone after 14 updates.
constexpr float BlinkFadePerFrame = 0.06f;
constexpr int MaxDamageNumbers = 30;

/// The question to ask when an enemy's name and its type disagree.
std::string_view TypeDoubt(std::string id, EnemyType type) {
    // The letter is an unsigned char because std::tolower is undefined for negative values.
    std::ranges::transform(id, id.begin(), [](unsigned char letter) { return std::tolower(letter); });
    const bool boss = id.find("boss") != std::string::npos;
    const bool elite = id.find("elite") != std::string::npos;
    // The id is searched as lower-case text, so "BigBoss2" with the type Elite gets the boss
    // question.
    if (boss && type != EnemyType::Boss) return " Isn't it boss?";
    if (elite && type != EnemyType::Elite) return " Isn't it elite?";
    if (!boss && !elite && type != EnemyType::Common) return " Isn't it common?";
    return {};
}

}  // namespace

void EnemyControllerBase::OnCreated() {
    CharacterControllerBase::OnCreated();
    // Target() reads this optional with value(), which throws until this line has run.
    _target.emplace(this);
    // Mass and scale are recorded before any slow-down or flinch alters them; both effects restore
    // these values when they end.
    _initialMass = _rigidbody->Mass();
    if (_visual) _scaleDefault = _visual->LocalScale();
    if (_rendererForReuseByVisible) _reuseByVisible = _rendererForReuseByVisible->Node().Add<EnemyReuseByVisible>();
}

void EnemyControllerBase::OnEnabled() {
    CharacterControllerBase::OnEnabled();
    if (Core::IsInBattleState()) Core::Instance().EnemiesManager().CharacterEnabled(*this);
}

void EnemyControllerBase::OnDisabled() {
    if (Core::IsInBattleState()) Core::Instance().EnemiesManager().CharacterDisabled(*this);
    CharacterControllerBase::OnDisabled();
}

Task<> EnemyControllerBase::InitializeInternal(EnemySpawnData spawnData) {
    const Core& level = Core::Instance();
    _spawnData = std::move(spawnData);
    // Extra loot from the previous life goes here, so SetAdditionalFieldItemsOnDie only has effect
    // after initialisation.
    _additionalFieldItemsOnDie.clear();
    SetPosition(_spawnData.GetSpawnPosition(0));

    const EnemyDifficultyManager& difficulty = level.EnemyDifficultyManager();
    // The scaled stats are worked out afresh from the base values at every spawn, so scaling does
    // not build up over reuses.
    _forceFieldDamage = difficulty.CalculateAttack(ID, _forceFieldDamageBase);
    _defence = difficulty.CalculateDefence(ID, static_cast<float>(_defenceBase));
    _maxHealth = difficulty.CalculateMaxHealth(ID, static_cast<float>(_healthMaxBase));

    Target().Reset();
    Target().SetPriorityActor(_spawnData.GetActor());
    if (_reuseByVisible) _reuseByVisible->Initialize(this, _rendererForReuseByVisible, ChooseTeleportMode());

    ReserveBossCrates();
    if (_afterDeathBehaviour) _afterDeathBehaviour->Initialize(this);
    _isSlowedDown = false;
    _obstaclesNormal = Vector3(0.f);
    ShowHealthBar();

    _contactDamage = AddInternalBehaviour<ContactDamageCircle>("Core/Enemies/InternalBehaviour/ContactDamageCircle");
    // The trigger is centred on the body's collider, with a radius of its own.
    _contactDamage->Initialize(_collider->Offset(), _forceFieldRadius, this);
    co_return;
}

TeleportMode EnemyControllerBase::ChooseTeleportMode() const {
    // The spawn's own mode wins over the template's default, and None stands in when both are
    // NotSet.
    for (const core::TeleportMode mode : {_spawnData.GetTeleportMode(), _teleportModeDefault}) {
        if (mode != core::TeleportMode::NotSet) return mode;
    }
    return core::TeleportMode::None;
}

TeleportMode EnemyControllerBase::TeleportMode() const {
    return _reuseByVisible ? _reuseByVisible->Mode : core::TeleportMode::None;
}

void EnemyControllerBase::OnReturnToCache() {
    CharacterControllerBase::OnReturnToCache();
    // The next spawn attaches a trigger of its own, so the old reference must not be kept.
    _contactDamage = nullptr;
    RemoveSlowDown();
}

float EnemyControllerBase::Speed() const {
    // The factor of mass cancels out in the acceleration: speed 3 at mass 50 gives force 15 and
    // acceleration 0.3. Slowed to 1.5 at mass 200 the force is 30, yet the acceleration falls to
    // 0.15.
    return IsDead() ? 0.f : (_isSlowedDown ? _slowedDownSpeed : _speed) * _rigidbody->Mass() / 10.f;
}

void EnemyControllerBase::OverrideHealth(int health) {
    _maxHealth = health;
    _health = static_cast<float>(health);
}

void EnemyControllerBase::MyUpdate() {
    if (_isSlowedDown && Clock::Now() >= _slowDownExpireTime) RemoveSlowDown();
    if (_isPlayingHitFx) UpdateHitFx();
    // A dead enemy keeps the side it faced when it died.
    if (_visualMirror && !IsDead()) FaceAlong(DirectionToTarget().x);
}

void EnemyControllerBase::MyFixedUpdate() {
    CharacterControllerBase::MyFixedUpdate();
    // Normals fade instead of vanishing when contact is lost. With a step of 0.02 each keeps 98%
    // of itself, so a single contact drops below the 0.5 that FixMoveDirection asks for after 35
    // steps.
    _obstaclesNormal = engine::Lerp(_obstaclesNormal, Vector3(0.f), Clock::FixedDelta());
    // Lets the first contact reported after this step replace the old sum, while the others add to
    // it.
    _canResetObstaclesNormal = true;
}

void EnemyControllerBase::OnContactStayed(const engine::Contact& contact) {
    // Clears the sum once per step; without this, normals of earlier steps would pile up and
    // overstate the crowding.
    if (std::exchange(_canResetObstaclesNormal, false)) _obstaclesNormal = Vector3(0.f);
    // Each normal adds 1 to z, which makes z the contact count.
    for (const Vector2& normal : contact.Normals) _obstaclesNormal += engine::ToVector3(normal, 1.f);
}

Vector3 EnemyControllerBase::FixMoveDirection(Vector3 direction) const {
    const float contacts = _obstaclesNormal.z;
    // Below half a contact the remembered obstacle has faded too far to matter.
    if (contacts < 0.5f) return direction;

    const Vector2 move = engine::ToVector2(direction);
    Vector2 normal = engine::ToVector2(_obstaclesNormal);
    normal *= utils::MathUtils::FastInvSqrt(engine::SquaredLength(normal));
    // A move that already leads away from the obstacle needs no bending.
    if (move.x * normal.x + move.y * normal.y > 0.f) return direction;

    const Vector2 left{-normal.y, normal.x};
    // Picks the side that the move leans to. For a move of (3, -4) against the normal (0, 1) the
    // tangent is (1, 0). One contact gives (5, 0), which slides at full length; two overshoot to
    // (7, 4), which also pushes off the obstacle.
    const Vector2 tangent = move.x * left.x + move.y * left.y > 0.f ? left : -left;
    // The more crowded an enemy is, the harder it shoves sideways, which spreads a horde around its target.
    return engine::ToVector3(engine::LerpUnclamped(move, tangent * engine::Length(move), std::max(contacts, 1.f)));
}

void EnemyControllerBase::AddMoveForce(Vector3 force) {
    _rigidbody->AddForce(engine::ToVector2(FixMoveDirection(force)));
}

bool EnemyControllerBase::IsTarget(const CharacterControllerBase& character) {
    // The target is asked for by position, so the answer can change as the enemy moves.
    return Target().GetTransform(Position()) == &character.Node();
}

void EnemyControllerBase::OnPlayerStay(CharacterControllerBase& character) {
    // Called for as long as a touch lasts, so the cooldown sets the rate of damage. Touching a
    // character that is not the target does not use it up.
    if (!_forceFieldCooldown.IsCool() || !IsTarget(character)) return;
    const bool isTitan =
        Core::Instance().PlayerMode() == PlayerMode::Titan && dynamic_cast<IPlayerController*>(&character);
    // Returns before OnAction, so a refused hit on a Titan leaves the cooldown ready.
    if (isTitan && !CanDamageTitan()) return;

    _forceFieldCooldown.OnAction();
    character.Hit(static_cast<float>(_forceFieldDamage), this, DamageType::Melee);
    // The push follows the direction to the target and has a fixed strength whatever the distance.
    // A character without a body is hurt but not pushed.
    if (_forceFieldPush > 0.f && character.Rigidbody()) {
        character.Rigidbody()->AddForce(engine::ToVector2(engine::Normalized(DirectionToTarget())) * _forceFieldPush);
    }
}

void EnemyControllerBase::SlowDown(float speedMultiplier, float duration) {
    // A slow-down neither stacks nor extends a running one.
    if (_isSlowedDown || IsDead() || IsDestroyed()) return;
    _isSlowedDown = true;
    TryAddSlowedDownView();
    // The enemy's own factor scales the loss of speed, not the speed: a multiplier of 0.4 with a
    // factor of 0.5 leaves 1 - 0.6 * 0.5 = 0.7 of the speed.
    _slowedDownSpeed = _speed * (1.f - (1.f - speedMultiplier) * _slowDownMultiplier);
    _slowDownExpireTime = Clock::Now() + _slowDownDurationMultiplier * duration;
    // Speed() reads the body's mass, so this change also raises the move force, while the
    // acceleration follows the slowed speed.
    _rigidbody->SetMass(static_cast<float>(_massWhenSlowedDown));
}

void EnemyControllerBase::RemoveSlowDown() {
    _isSlowedDown = false;
    // Also runs when an enemy returns to the cache, so a reused one starts with its own mass.
    _rigidbody->SetMass(_initialMass);
    RemoveSlowedDownView();
}

void EnemyControllerBase::TryAddSlowedDownView() {
    if (_slowDownFxName.empty() || _slowedDownView) return;
    _slowedDownView = Core::Instance().PoolingManager().Take(_slowDownFxName);
    _slowedDownView->Node().SetParent(Node(), SceneObject::Keep::LocalPose);
    _slowedDownView->Node().SetLocalPosition(Vector3(0.f));
    // The sorting group exists only together with the view, and RemoveSlowedDownView destroys it.
    _sortingGroup = Node().Add<engine::SortingGroup>();
}

void EnemyControllerBase::RemoveSlowedDownView() {
    // The field is emptied before the view goes back, so a second call, as when Die is followed by
    // OnReturnToCache, can't return it twice.
    if (const auto view = std::exchange(_slowedDownView, nullptr)) view->ReturnToCache();
    engine::Destroy(std::exchange(_sortingGroup, nullptr));
}

void EnemyControllerBase::OnHit(float val, Ref<CharacterControllerBase>, DamageType) {
    ShowDamageNumber(val);
    // UpdateHitFx uses `_visual` unchecked and relies on this test.
    if (_bounceOnHit && _visual) StartHitFx();
}

void EnemyControllerBase::ShowDamageNumber(float val) const {
    // In a crowded fight further numbers are left out; the damage itself is unaffected.
    if (DamageCountFx::Count() > MaxDamageNumbers) return;
    const auto scatter = [this] {
        return engine::GlobalRandom::Range(-_damageTextRandomRadius, _damageTextRandomRadius);
    };
    const auto number = Core::Instance().PoolingManager().Take<DamageCountFx>("Core/FX/EnemyDamageTextFx");
    // With the default radius of 0.4 and start of 0.8, a number appears up to 0.4 to either side
    // and between 0.4 and 1.2 above the enemy.
    number->Node().SetPosition(Position() + Vector3{scatter(), _damageTextStartY + scatter(), 0.f});
    number->Initialize(engine::RoundToInt(val));
}

void EnemyControllerBase::StartHitFx() {
    _isPlayingHitFx = true;
    // Another hit during a flinch starts it again from the beginning.
    _bounceFxStart = Clock::Now();
    SetBlink(_onHitBlinkAmount);
}

void EnemyControllerBase::UpdateHitFx() {
    const float progress = (Clock::Now() - _bounceFxStart) / HitFxDuration;
    if (progress > 1.f) return EndHitFx();

    const CoreConstants& constants = Core::Instance().Constants();
    const bool small = _onHitBounceType == OnHitBounceType::Small;
    const float height =
        (small ? constants.EnemyHitBounceCurveSmall : constants.EnemyHitBounceCurve).Evaluate(progress);
    // Width and height always add up to 2, so a height of 1.2 goes with a width of 0.8. Scaling
    // from the default rather than the current size keeps frames from compounding.
    _visual->SetLocalScale(_scaleDefault * Vector3(2.f - height, height, 1.f));
    if (_colorBrightness > 0.f) SetBlink(std::max(_colorBrightness - BlinkFadePerFrame, 0.f));
}

void EnemyControllerBase::EndHitFx() {
    _isPlayingHitFx = false;
    // Die calls this with or without a flinch running, so the visual may be absent here.
    if (_visual) _visual->SetLocalScale(_scaleDefault);
    SetBlink(0.f);
}

void EnemyControllerBase::SetBlink(float amount) {
    _colorBrightness = amount;
    if (ColorController) ColorController->SetBlinkAmount(amount);
}

void EnemyControllerBase::Die(float val, bool isSilent) {
    if (!isSilent) {
        ShowDamageNumber(val);
        SkillHelper::ShowCharacterDieFx(Position(), _dieEffectScale, _dieEffectColor);
    }
    RemoveSlowedDownView();
    Core::Instance().EnemiesManager().OnEnemyDie(Type);
    // Switched off at once, or the body would go on hurting during the death animation.
    if (_contactDamage) _contactDamage->Node().SetActive(false);
    HideHealthBar();
    // Restores scale and colour before the death animation starts.
    EndHitFx();
    Animator().SetState(CharacterAnimationState::Death);

    const bool isOnField = IsActiveAndEnabled();
    if (isOnField) sound::SoundManager::Instance().Play(sound::SoundId::EnemyDie);
    // An inactive enemy plays no sound and gets a delay of 0 instead of the animation's length.
    RunAfter(isOnField ? dieAnimDuration : 0.f, {this, &EnemyControllerBase::AfterDeath});
}

void EnemyControllerBase::AfterDeath() {
    // Loot and the death behaviour come first, while the enemy is still in place and its loot
    // lists are intact.
    DropLoot();
    if (_afterDeathBehaviour) _afterDeathBehaviour->Execute();
    // Runs before the choice below, so an enemy about to be destroyed also gives its slow-down
    // view back.
    OnReturnToCache();
    if (_dontCache) {
        Node().Destroy();
    } else {
        ReturnToCache();
    }
}

void EnemyControllerBase::DropLoot() {
    const Core& level = Core::Instance();
    const std::vector<Vector2>& offsets = level.Constants().EnemyLootSpawnLocators;
    // Counts across both loot lists, so extra items continue along the offsets instead of landing
    // on the first ones again.
    std::size_t dropped = 0;
    for (const Loot* loot : {&_fieldItemsOnDie, &_additionalFieldItemsOnDie}) {
        // Holds pointers, so shuffling reorders the slots without touching the loot lists.
        boost::container::small_vector<const Loot::value_type*, 8> slots;
        for (const auto& slot : *loot) slots.push_back(&slot);
        for (const auto* slot : utils::RandomUtils::Shuffle(slots, level.Random())) {
            // An empty slot drops nothing and uses up no offset.
            if (slot->empty()) continue;
            const std::vector<std::pair<FiledItemType, float>> variants(slot->begin(), slot->end());
            // Offsets repeat once they run out: with four of them the fifth item lands on the
            // first. The lower bound of 1 avoids a modulo by zero, and an empty list makes at()
            // throw instead.
            const Vector2 offset = offsets.at(dropped++ % std::max<std::size_t>(offsets.size(), 1));
            SpawnItem(utils::RandomUtils::GetRandomWithWeight(level.Random(), variants),
                      Position() + engine::ToVector3(offset));
        }
    }
}

void EnemyControllerBase::SpawnItem(FiledItemType type, Vector3 position) {
    const auto item = Core::Instance().FieldItemsManager().SpawnFieldItem(type, position).Result();
    // Other items fail the cast and need no further setup.
    if (const auto crate = item.As<BossCrateFieldItem>()) crate->Initialize(NextBossCrateType());
}

void EnemyControllerBase::ReserveBossCrates() {
    _bossCrateTypes.clear();
    _currentBossCrateTypeIndex = 0;
    for (const auto& slot : _fieldItemsOnDie) {
        // A slot that may yield a crate reserves one type, even if the draw on death turns out
        // otherwise.
        if (!slot.contains(FiledItemType::BossCrate)) continue;
        _bossCrateTypes.push_back(Core::Instance().FieldItemsManager().GetNextRandomBossCrateType());
    }
}

BossCrateType EnemyControllerBase::NextBossCrateType() {
    // Extra loot reserves nothing, so a crate from it may find the list empty and becomes Small.
    // Otherwise types are reused in turn: with two reserved, a third crate gets the first type.
    if (_bossCrateTypes.empty()) return BossCrateType::Small;
    return _bossCrateTypes[_currentBossCrateTypeIndex++ % _bossCrateTypes.size()];
}

std::vector<std::string> EnemyControllerBase::TemplateFaults() const {
    std::vector<std::string> faults = CharacterControllerBase::TemplateFaults();
    // Collects each fault instead of stopping at the first, so one pass over a template reports
    // them together.
    const auto require = [&faults](bool holds, std::string fault) {
        if (!holds) faults.push_back(std::move(fault));
    };
    const std::string_view doubt = TypeDoubt(ID, Type);
    require(doubt.empty(), "Check Enemy Type for:" + ID + std::string(doubt));
    require(ID == Node().Name(), "its ID must be the template's name");
    require(_healthMaxBase > 0, "needs health");
    require(_speed > 0.f, "needs a speed");
    require(_massWhenStay > 0 && _massWhenMove > 0 && _massWhenSlowedDown > 0, "needs its three masses");
    // The body is tested first, so a template without one is reported rather than dereferenced.
    require(_rigidbody && _rigidbody->Drag() > 0.f, "needs a body with drag, as nothing else limits its speed");
    require(static_cast<bool>(_collider), "needs a collider");
    require(!_fieldItemsOnDie.empty(), "needs a loot list");
    require(_forceFieldCooldown.Cooldown() > 0.f, "needs a contact cooldown");
    // An empty name is valid and means that slow-downs show no view.
    require(_slowDownFxName.empty() || engine::Assets::Exists(_slowDownFxName), "its slowed-down view does not exist");
    return faults;
}

}  // namespace core
