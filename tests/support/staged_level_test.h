#pragma once

#include <fmt/format.h>

#include "engine/assets/assets.h"
#include "scenarios/level_director.h"
#include "support/battle_test.h"

namespace support {

/// A level that the test furnishes and scripts, with an unarmed hero at the origin.
class StagedLevelTest : public BattleTest {
protected:
    /// Adds children to the scene; call it before the level starts.
    static void Furnish(std::string_view children) {
        engine::Assets::Patch("Levels/0/Scene", fmt::format(R"({{"children": {}}})", children));
    }

    void Play(std::string scenario = LevelOptions::Quiet) {
        engine::Assets::Patch("Levels/0/Scene", R"({"children": {"Supplies": {"active": false}}})");
        StartLevel({.Scenario = std::move(scenario), .Armed = false});
        Step(3);
    }

    /// Runs the nodes in order, and then lets the level go on.
    void PlayNodes(std::string_view nodes) {
        Play(fmt::format(R"({{"$type": "LevelScenario", "_root": {{"$type": "Sequence", "Children": [{},
            {{"$type": "Delay", "_delay": 3600}}]}}}})",
                         nodes));
    }

    static level_scenarios::LevelDirector& Director() { return Level().LevelDirector(); }
    static void PutHero(Vector2 position) { Hero().Node().SetPosition2D(position); }
    static float Wounds() { return Hero().HealthMax() - Hero().Health(); }

    /// Runs until the level is decided.
    core::Core::Status Outcome(double timeoutSeconds = 30) {
        EXPECT_TRUE(RunUntil([] { return Level().GameStatus() != core::Core::Status::GameOn; }, timeoutSeconds));
        return Level().GameStatus();
    }
};

}  // namespace support
