#pragma once

#include <gmock/gmock.h>

#include "engine/core/services.h"
#include "engine/platform/attribution.h"
#include "frame/engine/game_loop_helper.h"
#include "frame/game_session.h"
#include "services/analytics/analytics_manager.h"
#include "support/engine_test.h"

namespace support {

/// An attribution service that does as the test says. Nearly every event goes to it, which makes it the place to
/// watch them.
struct ScriptedAttribution final : engine::StandInAttribution {
    void Start(const engine::AttributionConfig& config) override { Config = config; }
    bool IsEnabled() const override { return Enabled; }
    void Track(const std::string& name, const engine::TextPairs& parameters) override {
        std::string text = name;
        for (const auto& [key, value] : parameters) {
            if (key == "user_id") break;
            text += " " + key + "=" + value;
        }
        Events.push_back(text);
        LastParameters = parameters;
    }

    engine::AttributionConfig Config;
    bool Enabled = true;
    /// Each with its own parameters, without the common ones.
    std::vector<std::string> Events;
    engine::TextPairs LastParameters;
};

/// A session that has got as far as analytics.
class AnalyticsFixture : public EngineTest {
protected:
    /// Replace other services before this call.
    void StartSession() {
        engine::Platform::Services().Attribution = _attribution;
        helpers::GameLoopHelper::Initialize();
        engine::Service<Owned<GameSession>>() = Make<GameSession>();  // so that it ends with the run
        GameSession::OnAnalyticsLoaded(Make<managers::AnalyticsManager>());
        Await(GameSession::GetManager<managers::AnalyticsManager>().Initialize());
    }
    std::vector<std::string> TakeEvents() { return std::exchange(_attribution->Events, {}); }

    std::shared_ptr<ScriptedAttribution> _attribution = std::make_shared<ScriptedAttribution>();
};

}  // namespace support
