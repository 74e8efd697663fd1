#pragma once

#include <gtest/gtest.h>

#include "support/harness.h"

namespace support {

/// The fixture for tests that run the engine. An error in the log fails the test unless the test takes it:
/// `EXPECT_EQ(TakeErrors("no such hero"), 1)`.
class EngineTest : public testing::Test, public Harness {
protected:
    explicit EngineTest(HarnessOptions options = {}) : Harness(std::move(options)) {}

    ~EngineTest() override {
        Shutdown();
        for (const std::string& error : Errors()) ADD_FAILURE() << "Logged error: " << error;
    }
};

}  // namespace support
