#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace engine {

/// A world with no window. An error in the log fails the test unless the test takes it.
class BareWorldTest : public testing::Test {
protected:
    BareWorldTest() { Clock::Drive(1'800'000'000); }
    void TearDown() override { EXPECT_THAT(_errors, testing::IsEmpty()); }

    void Step(int frames = 1, double seconds = 1.0 / 60) {
        for (int i = 0; i < frames; ++i) _world.RunFrame(seconds);
    }
    std::vector<std::string> TakeErrors() { return std::exchange(_errors, {}); }

private:
    std::vector<std::string> _errors;
    LogRedirection _log{[this](Severity severity, std::string_view line) {
        if (severity == Severity::Error) _errors.emplace_back(line);
    }};
    World _world;
};

}  // namespace engine
