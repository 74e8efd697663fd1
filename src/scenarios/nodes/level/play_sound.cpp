/*
 * Passes the chosen sound id to the sound manager and ends at once, so the scenario does not wait
 * for the sound to finish.
 */
#include "engine/core/register.h"
#include "scenarios/nodes/level_scenario_action_node.h"
#include "ui/sound/sound_manager.h"

namespace level_scenarios {

/// Plays a sound, or changes the music.
class PlaySound final : public LevelScenarioActionNode {
    Task<bool> ExecuteInternal(Context) override {
        sound::SoundManager::Instance().Play(_soundId);
        return Done();
    }

    sound::SoundId _soundId = sound::SoundId::None;
    ENGINE_FIELDS(PlaySound, LevelScenarioActionNode, _soundId)
};

ENGINE_REGISTER(PlaySound, "LevelScenarios.Nodes.Level.PlaySound")

}  // namespace level_scenarios
