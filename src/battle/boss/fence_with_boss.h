#pragma once

#include <string>
#include <vector>

#include "battle/utils/cooldown_timer.h"
#include "engine/physics/contact_listener.h"
#include "frame/prelude.h"

namespace engine {
class BoxCollider;
}

namespace core {

/// A part of a fence that acts in every physics step in which the player touches it.
class FenceDamage final : public Component, public engine::IContactListener {
public:
    void Initialize(Callback<> onStay) { _onPlayerStay = std::move(onStay); }
    void OnTriggerStayed(engine::Collider&) override { _onPlayerStay(); }

private:
    Callback<> _onPlayerStay;
    ENGINE_FIELDS(FenceDamage, Component)
};

/// The arena of a boss phase. It stands around an actor or the player, marks where the bosses come in, hurts the player
/// who touches it, and brings back one who gets through. A fence without borders holds nobody.
class FenceWithBoss final : public Component {
public:
    /// An id that names nothing in the scene stands for the player.
    void Initialize(const std::string& targetActorId);

    const std::vector<Ref<SceneObject>>& Locators() const { return _locatorsBoss; }
    engine::Bounds MinionsSpawnArea() const;
    /// 16 by 16 around the fence when it has none.
    engine::Bounds Borders() const;

private:
    void Place(const std::string& targetActorId);
    void PlaceBorders(Vector3 target);
    void ArrangeLocators();
    void ClearLevelObjects() const;
    void OnPlayerStay();
    void OnPlayerTeleport();
    static void TeleportPlayer(const engine::Bounds& bounds);

    std::vector<Ref<SceneObject>> _locatorsBoss;
    std::vector<Ref<FenceDamage>> _fenceDamages;
    std::vector<Ref<FenceDamage>> _fenceTeleport;
    CooldownTimer _cooldown;
    float _damage = 0.f;
    Ref<engine::BoxCollider> _minionsSpawnArea;
    Ref<engine::BoxCollider> _borders;
    ENGINE_FIELDS(FenceWithBoss, Component, _locatorsBoss, _fenceDamages, _fenceTeleport, _cooldown, _damage,
                  _minionsSpawnArea, _borders)
};

}  // namespace core
