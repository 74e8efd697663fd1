#pragma once

#include <string>

#include "engine/core/callback.h"

namespace engine {

class Json;

/// A social network's record of what players do. Every answer comes on the main thread, in a later frame.
class ISocialEvents {
public:
    virtual ~ISocialEvents() = default;
    virtual bool IsInitialized() const = 0;
    /// `finished` comes whether or not it worked; `hidden` tells when the network's own windows cover the game.
    virtual void Initialize(Callback<> finished, Callback<bool> hidden) = 0;
    virtual void ActivateApp() = 0;
    /// `parameters` is an object of numbers, flags and texts.
    virtual void LogEvent(const std::string& name, const Json& parameters) = 0;
};

/// Initialises without fail and sends nothing.
class StandInSocialEvents : public ISocialEvents {
public:
    bool IsInitialized() const override { return *_initialized; }
    void Initialize(Callback<> finished, Callback<bool> hidden) override;
    void ActivateApp() override {}
    void LogEvent(const std::string&, const Json&) override {}

private:
    std::shared_ptr<bool> _initialized = std::make_shared<bool>(false);  // shared with the pending answer
};

}  // namespace engine
