#pragma once

#include <gtest/gtest.h>

#include "support/harness.h"

namespace support {

/// A test on a harness. An error in the log fails the test unless the test takes it:
/// `EXPECT_EQ(TakeErrors("no such hero"), 1)`.
template <class Driver>
class TestOn : public testing::Test, public Driver {
protected:
    explicit TestOn(HarnessOptions options = {}) : Driver(std::move(options)) {}
    ~TestOn() override {
        this->Shutdown();
        for (const std::string& error : this->Errors()) ADD_FAILURE() << "Logged error: " << error;
    }
};

/// The fixture for tests that run the engine.
class EngineTest : public TestOn<Harness> {
protected:
    explicit EngineTest(HarnessOptions options = {}) : TestOn(std::move(options)) {}
};

}  // namespace support
