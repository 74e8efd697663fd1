/*
 * Holds what characters share: health, hits, bleeding, facing, damage numbers, attached behaviours
 * and their entry with the level director. Initialize prepares a character and fills its health,
 * and OnReturnToCache undoes the parts that must not reach its next use. Damage goes through Hit,
 * which lowers the health with SetHealth and then calls Die or OnHit. Bleeding feeds back into Hit
 * from the fixed update.
 */
#include "characters/base/character_controller_base.h"

#include "battle/core.h"
#include "battle/core_constants.h"
#include "battle/managers/core_pooling_manager.h"
#include "characters/base/character_blink.h"
#include "characters/base/character_flip.h"
#include "characters/base/fx/damage_count_text_fx.h"
#include "characters/base/fx/defence_fx.h"
#include "characters/base/fx/override_skeleton_bone_transform.h"
#include "engine/assets/assets.h"
#include "engine/canvas/image.h"
#include "engine/core/global_random.h"
#include "engine/core/register.h"
#include "engine/physics/body.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tasks/waits.h"
#include "frame/services/log.h"
#include "scenarios/level_director.h"
#include "skills/framework/skill_helper.h"

namespace core {

ENGINE_REGISTER(CharacterControllerBase)

namespace {

constexpr float MaxDamage = 2147483648.f;
constexpr float DamageTextInterval = 0.2f;
constexpr float DamageTextMemory = 0.75f;  // damage that no number has shown by then is forgotten
constexpr float WoundInterval = 0.5f;
constexpr float WoundSplashScale = 2.f;
constexpr float WoundTextDrop = 1.2f;

}  // namespace

float CharactersHelper::CalculateReceivedDamage(float baseDamage, float defence, bool ignoreDefence) {
    const float damage = ignoreDefence ? baseDamage : engine::Clamp(baseDamage - defence, 0.f, MaxDamage);
    // The minimum also holds when defence is ignored. With a minimum of 1, a hit of 10 against
    // defence 4 deals 6, and a hit of 3 deals 1.
    return std::max(damage, static_cast<float>(Core::Instance().Constants().MinDamage));
}

void CharacterControllerBase::OnCreated() {
    if (_visualFlipType == CharacterVisualFlipType::Scale) {
        _flipController = std::make_unique<CharacterFlipScale>(_flipContainer);
    } else if (_visualFlipType == CharacterVisualFlipType::SpriteFlip) {
        _flipController = std::make_unique<CharacterFlipSprite>(_visualSprite);
    }

    // If the visual for the chosen type is not set, ColorController stays empty.
    if (_visualType == CharacterVisualType::Skeleton && _visualSkeleton) {
        ColorController = std::make_unique<CharacterBlinkSkeleton>(_visualSkeleton);
    } else if (_visualType == CharacterVisualType::Sprite && _visualSprite) {
        ColorController = std::make_unique<CharacterBlinkSprite>(_visualSprite);
    }
}

void CharacterControllerBase::OnEnabled() {
    // Before Initialize there is nothing to register, and Initialize does it itself.
    if (_initialized) ResetActorId();
}

void CharacterControllerBase::OnDisabled() {
    // An empty id takes the character off the director's list, and RegisterActor refuses it until
    // OnEnabled restores the id.
    SetActorId({});
}

Task<> CharacterControllerBase::Initialize(EnemySpawnData spawnData) {
    SetUniqueId();
    // Leaves the director while the character still has its previous active id.
    UnregisterActor();
    _activeActorId = _actorId;
    _initialized = true;
    _lookDirection = {1, 0};
    _bleedCooldown.SetCooldown(Core::Instance().Constants().BleedDamageCooldown);

    co_await InitializeInternal(std::move(spawnData));

    // Health is filled after the wait, since the derived class may settle its maximum there.
    SetHealth(HealthMax());
    // If the character was disabled during the wait, its active id is empty and this does nothing.
    RegisterActor();
}

void CharacterControllerBase::OnReturnToCache() {
    _initialized = false;
    _bleedEffects.clear();
    while (!_internalBehaviours.empty()) RemoveBehaviour(_internalBehaviours.back());
}

void CharacterControllerBase::MyFixedUpdate() {
    // A character that stops keeps its last direction.
    if (_rigidbody && engine::SquaredLength(_rigidbody->Velocity()) > 0.f) _lookDirection = _rigidbody->Velocity();
    UpdateBleed();
}

void CharacterControllerBase::MyUpdate() {
    AutoFlipAction();
}

void CharacterControllerBase::SetHealth(float value) {
    // Health is capped above but not below, so a heavy hit can leave it negative.
    _health = std::min(value, HealthMax());
    if (_healthBar) {
        HealthPercent = _health / HealthMax();
        _healthBar->SetFillAmount(HealthPercent);
    }
    // The subscribers are taken out before they are called, so each hears of one death, and
    // further calls on a dead character reach nobody twice.
    if (IsDead()) std::exchange(OnDeath, {}).Emit();
}

float CharacterControllerBase::Hit(float val, Ref<CharacterControllerBase> damageDealer, DamageType damageType,
                                   bool isSilent, bool hasBleed, float bleedDamage, float bleedDuration,
                                   bool ignoreDefence) {
    // A dead character takes nothing more, so Hit cannot call Die a second time.
    if (IsDead() || HasInvulnerability()) return 0.f;

    const float damage = CharactersHelper::CalculateReceivedDamage(val, Defence(), ignoreDefence);
    const float before = Health();
    SetHealth(before - damage);
    if (IsDead()) {
        Die(damage, isSilent);
        // The killing hit reports the health it took and not the excess: 50 damage against 30
        // health returns 30.
        return before;
    }

    const float absorbedShare = Core::Instance().Constants().AbsorbedDamageToShowDefenceIcon;
    // With a share of 0.3, a hit of 100 shows the icon if less than 70 gets through. The cooldown
    // is tested last, so that hits without an icon do not use it up.
    if (_showDefenceFx && damage < (1.f - absorbedShare) * val && _defenceFxCooldown.TryAction()) ShowDefenceIcon();
    // Reached by survivors only, so a killing hit leaves no wound.
    if (hasBleed) AddBleed(bleedDamage, bleedDuration);
    OnHit(damage, damageDealer, damageType);
    return damage;
}

void CharacterControllerBase::Heal(float hpAmount) {
    // SetHealth caps the sum, and OnHeal runs even if nothing was gained.
    SetHealth(Health() + hpAmount);
    OnHeal();
}

void CharacterControllerBase::InstantKill() {
    if (IsDead()) return;
    // Die comes first because it is given the health that is left, which the next line clears.
    Die(Health(), true);
    SetHealth(0.f);
}

void CharacterControllerBase::AddBleed(float damage, float duration) {
    // Wounds add up, each with its own damage and duration.
    _bleedEffects.emplace_back(damage, duration);
}

void CharacterControllerBase::UpdateBleed() {
    // One cooldown times the ticks of all wounds, and it is not touched while there are none.
    if (_bleedEffects.empty() || !_bleedCooldown.TryAction()) return;

    // The tick that finds every wound closed still takes the minimum damage.
    std::erase_if(_bleedEffects, [](const BleedEffect& bleed) { return bleed.IsExpired(); });
    float sum = 0.f;
    for (const BleedEffect& bleed : _bleedEffects) {
        // Defence counts against each wound: with defence 5, wounds of 8 and 12 give 3 + 7 = 10,
        // where their sum would give 15.
        sum += CharactersHelper::CalculateReceivedDamage(bleed.Damage, Defence(), false);
    }
    // Defence is already taken off, so Hit must ignore it. The tick opens no new wound.
    Hit(sum, {}, DamageType::Unknown, false, false, 0.f, 0.f, true);
}

void CharacterControllerBase::RunAfter(float seconds, Callback<> callback) {
    if (seconds > 0.f) {
        engine::CallAfter(seconds, std::move(callback)).Forget();
    } else {
        // Without a delay the callback runs before RunAfter returns, so callers must be ready for
        // it by then.
        callback();
    }
}

void CharacterControllerBase::ShowDefenceIcon() {
    const Ref<DefenceFx> icon = Core::Instance().PoolingManager().Take<DefenceFx>("Core/FX/DefenceFx");
    // The parent is set first, as the local position below is measured from it.
    icon->Node().SetParent(Node());
    icon->Node().SetLocalPosition({0.f, _defenceFxStartY, 0.f});
    icon->Initialize();
}

void CharacterControllerBase::ShowDamageText(Vector3 position, float damage) {
    const auto text = Core::Instance().PoolingManager().Take<DamageCountTextFx>("Core/FX/PlayerDamageTextFx");
    text->Node().SetPosition(position);
    text->Initialize(engine::RoundToInt(damage));
}

void CharacterControllerBase::ShowAccumulatedDamage(float val, Vector2 horizontalRange, Vector2 verticalRange) {
    const float sinceLastNumber = Clock::Now() - _lastDamageFxTime;
    // After a number at 0 seconds, a hit of 7 at 0.1 is held back, and a hit of 4 at 0.3 shows 11.
    // Had that second hit come at 0.9, the 7 would be dropped and 4 shown.
    if (sinceLastNumber > DamageTextMemory) _hitAccumulator = 0.f;
    _hitAccumulator += val;
    if (sinceLastNumber <= DamageTextInterval) return;

    _lastDamageFxTime = Clock::Now();
    const Vector3 offset{engine::GlobalRandom::Range(horizontalRange.x, horizontalRange.y),
                         engine::GlobalRandom::Range(verticalRange.x, verticalRange.y), 0.f};
    ShowDamageText(Position() + offset, std::exchange(_hitAccumulator, 0.f));
}

void CharacterControllerBase::ShowWound(float val) {
    // Unlike ShowAccumulatedDamage, this drops the damage of hits that come too soon instead of
    // adding it to the next number.
    if (Clock::Now() - _lastDamageFxTime <= WoundInterval) return;
    _lastDamageFxTime = Clock::Now();
    ShowDamageText(Position() - Vector3(0.f, WoundTextDrop, 0.f), val);
    SkillHelper::ShowPlayerHitFx(Position(), WoundSplashScale);
}

void CharacterControllerBase::SetLookDirection(bool right) {
    // Wanting right while not facing left, or left while facing left, means that the character
    // already faces that way.
    if (!_flipController || right != FacesLeft()) return;
    if (right) {
        _flipController->SetDirectionRight();
    } else {
        _flipController->SetDirectionLeft();
    }
}

void CharacterControllerBase::FaceAlong(float dx) {
    // A step of about zero has no side, so the facing stays.
    if (!engine::Approximately(dx, 0.f)) SetLookDirection(dx > 0.f);
}

bool CharacterControllerBase::FacesLeft() const {
    // Without a flip controller a character counts as facing right.
    return _flipController && _flipController->CurrentDirection() == CharacterVisualDirection::Left;
}

void CharacterControllerBase::AutoFlipAction() {
    if (!_visualMirror || !_visual || IsDead()) return;
    const Vector3 scale = _visual->LocalScale();
    // Only the sign of x changes: a scale of 2 with a look to the left becomes -2. A look straight
    // up or down counts as left.
    if ((scale.x > 0.f) != (_lookDirection.x > 0.f)) _visual->SetLocalScale({-scale.x, scale.y, scale.z});
}

ICharacterAnimator& CharacterControllerBase::Animator() const {
    static DefaultCharacterAnimator none;
    return CharacterAnimator ? *CharacterAnimator : none;
}

void CharacterControllerBase::ShowHealthBar() {
    if (_healthBarView) _healthBarView->SetActive(true);
}

void CharacterControllerBase::HideHealthBar() {
    if (_healthBarView) _healthBarView->SetActive(false);
}

void CharacterControllerBase::SetActorId(std::string value) {
    if (value == _activeActorId) return;
    // Unregistering comes before the id changes, so the director removes the character under the
    // id it was added with.
    UnregisterActor();
    _activeActorId = std::move(value);
    RegisterActor();
}

void CharacterControllerBase::ResetActorId() {
    SetActorId(_actorId);
    // SetActorId returns early if the id is unchanged, yet the character may still be
    // unregistered, for instance because no battle was running.
    RegisterActor();
}

void CharacterControllerBase::RegisterActor() {
    if (_isRegistered || _activeActorId.empty() || !Core::IsInBattleState()) return;
    // Set before the call, so that a nested RegisterActor does not add the character twice.
    _isRegistered = true;
    Core::Instance().LevelDirector().AddActor(this);
}

void CharacterControllerBase::UnregisterActor() {
    // The flag is cleared even outside a battle, when there is no director to tell, so that the
    // next battle can register the character.
    if (std::exchange(_isRegistered, false) && Core::IsInBattleState()) {
        Core::Instance().LevelDirector().RemoveActor(this);
    }
}

Ref<Component> CharacterControllerBase::CreateBehaviour(std::string_view key, Finder find) {
    // The template is searched before it is copied, so a failure leaves no stray object in the
    // scene.
    if (!engine::Assets::Exists(key) || !find(*engine::Assets::Template(key))) {
        utils::Log::Error("Can't create internal behaviour \"{}\"", key);
        return {};
    }
    // This copy is not listed in _internalBehaviours, so OnReturnToCache leaves it attached.
    const Ref<Component> behaviour = find(*engine::Instantiate(engine::Assets::Template(key), Node()));
    SetupInternalBehaviour(*behaviour);
    return behaviour;
}

Ref<Component> CharacterControllerBase::AddBehaviour(std::string_view key, Finder find) {
    Ref<pooling::ReusableObject> pooled;
    try {
        pooled = Core::Instance().PoolingManager().Take(key);
    } catch (const engine::DataError& error) {
        // A failed take is logged and goes on as null, which the check below turns into an empty
        // result.
        utils::Log::Error("{}", error.what());
    }
    const Ref<Component> behaviour = pooled ? find(pooled->Node()) : nullptr;
    if (!behaviour) {
        // An object that lacks the wanted component goes back to the pool at once.
        if (pooled) pooled->ReturnToCache();
        utils::Log::Error("Can't add internal behaviour \"{}\"", key);
        return {};
    }
    // Listed so that OnReturnToCache hands it back along with the character.
    _internalBehaviours.push_back(pooled);
    SetupInternalBehaviour(*behaviour);
    return behaviour;
}

// The reference is taken by value, because OnReturnToCache passes the list's own last element,
// which the erase destroys.
void CharacterControllerBase::RemoveBehaviour(Ref<pooling::ReusableObject> behaviour) {
    std::erase(_internalBehaviours, behaviour);
    if (behaviour) behaviour->ReturnToCache();
}

void CharacterControllerBase::SetupInternalBehaviour(const Component& component) {
    SceneObject& node = component.Node();
    // The local pose is kept, and position and scale are then reset, so the rotation is what
    // remains of the template's placement.
    node.SetParent(Node(), SceneObject::Keep::LocalPose);
    node.SetLocalPosition(Vector3(0.f));
    node.SetLocalScale(Vector3(1.f));
}

std::vector<std::string> CharacterControllerBase::TemplateFaults() const {
    std::vector<std::string> faults;
    if (_healthBar && !_healthBarView) faults.push_back(" Not set health bar view" + Node().Name());
    if (_showDefenceFx && _defenceFxCooldown.Cooldown() <= 0.f) faults.emplace_back("the shield icon needs a cooldown");
    return faults;
}

}  // namespace core
