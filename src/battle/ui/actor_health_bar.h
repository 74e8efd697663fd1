#pragma once

#include "frame/prelude.h"

namespace engine {
class Label;
class Slider;
}  // namespace engine

namespace core {

class CharacterControllerBase;

/// The health of one of the scenario's actors, such as the vehicle under escort. It waits for an actor that is not
/// there yet.
class ActorHealthBar final : public Component {
public:
    const std::string& ActorId() const { return _actorId; }
    void SetActorId(const std::string& actorId);
    void Refresh();

private:
    void OnEnabled() override;
    void OnLateUpdate() override { Refresh(); }
    void FindActor();

    Ref<engine::Slider> _slider;
    Ref<engine::Label> _label;
    std::string _actorId;
    bool _waitForDirector = false;
    Ref<CharacterControllerBase> _actorCharacter;
    ENGINE_FIELDS(ActorHealthBar, Component, _slider, _label, _actorId)
};

}  // namespace core
