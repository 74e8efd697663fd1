#pragma once

#include <optional>

#include "engine/core/callback_list.h"
#include "engine/physics/contact_listener.h"
#include "scenarios/scene/level_scenario_actor.h"

namespace core {

class CircleProgressBar;
class NavigationArrow;

/// An area that the player must hold. It fills while the player is inside, decays when left, and drains while an enemy
/// is inside; on the way it sets triggers in its own name. Each time it is enabled it starts afresh.
class ActivationZone final : public level_scenarios::LevelScenarioActor, public engine::IContactListener {
public:
    enum class TriggerType { StartActivation, ActivationProgress, CompleteActivation };
    ENGINE_NESTED_ENUM(TriggerType, StartActivation, ActivationProgress, CompleteActivation)

    /// Fires once between two enablings.
    struct Trigger {
        std::string Id;  // may be empty
        TriggerType Type = TriggerType::StartActivation;
        float Progress = 0.f;  // what `ActivationProgress` must rise past
        engine::CallbackList Event;
        bool Completed = false;
        ENGINE_RECORD(Trigger, Id, Type, Progress, Event)
    };

    void Show() { ChangeActivity(true); }
    void Hide() { ChangeActivity(false); }
    /// Hiding fades the ring out before it deactivates the node.
    void ChangeActivity(bool show);
    /// Passes over the thresholds in between without firing them.
    void AddToProgress(float delta) { SetProgress(_progress + delta); }
    float Progress() const { return _progress; }

    void OnCreated() override;
    void OnEnabled() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnTriggerEntered(engine::Collider& other) override { CountContact(other, 1); }
    void OnTriggerExited(engine::Collider& other) override { CountContact(other, -1); }

private:
    struct Fade {
        float From = 0.f;
        bool Out = false;
        float Elapsed = 0.f;
    };

    void StartFade(bool out);
    void CountContact(const engine::Collider& other, int change);
    float ProgressChange() const;
    void SetProgress(float progress, bool force = false);
    bool IsDue(const Trigger& trigger, float previous) const;
    void CheckTriggers(float previous);
    void SetArrowShown(bool shown);

    Ref<CircleProgressBar> _progressBar;
    Ref<NavigationArrow> _navigationArrow;
    float _activationDuration = 0.f;   // seconds from empty to full; 0 for a zone that the player does not fill
    float _degradationDuration = 0.f;  // seconds from full to empty; 0 for none
    float _damageFromEnemies = 0.f;    // progress a second
    std::vector<Trigger> _triggers;
    bool _showedByDefault = true;

    float _progress = 0.f;
    bool _activated = false;
    engine::Layer _playerLayer, _enemyLayer;
    int _player = 0;  // a count, as the hero and the Titan overlap when they change places
    int _enemies = 0;
    std::optional<Fade> _fade;
    ENGINE_FIELDS(ActivationZone, level_scenarios::LevelScenarioActor, _progressBar, _navigationArrow,
                  _activationDuration, _degradationDuration, _damageFromEnemies, _triggers, _showedByDefault)
};

}  // namespace core
