#pragma once

#include "frame/prelude.h"

namespace engine {
class ClipPlayer;
class StateGraph;
}  // namespace engine

// These keep the copies of an animated decoration from moving in step.
namespace ui {

/// Whenever it is enabled, draws a speed for a state graph's parameter and a point to start a state from.
class AnimationRandomizer final : public Component {
public:
    void OnEnabled() override;

private:
    Ref<engine::StateGraph> _animator;
    std::string _speedParamName;
    float _speedMin = 1.f;
    float _speedMax = 1.f;
    std::string _animationName;
    bool _startFromRandomTime = true;
    ENGINE_FIELDS(AnimationRandomizer, Component, _animator, _speedParamName, _speedMin, _speedMax, _animationName,
                  _startFromRandomTime)
};

/// The same for a clip player.
class LegacyAnimationRandomizer final : public Component {
public:
    void OnEnabled() override;

private:
    Ref<engine::ClipPlayer> _animation;
    float _speedMin = 1.f;
    float _speedMax = 1.f;
    bool _startFromRandomTime = true;
    ENGINE_FIELDS(LegacyAnimationRandomizer, Component, _animation, _speedMin, _speedMax, _startFromRandomTime)
};

/// Gives what sways in the wind its own pace, always from a random point of its clip.
class TreeSwing final : public Component {
public:
    void OnEnabled() override;

private:
    Ref<engine::ClipPlayer> _animation;
    float _animationSpeedMin = 1.f;
    float _animationSpeedMax = 1.f;
    ENGINE_FIELDS(TreeSwing, Component, _animation, _animationSpeedMin, _animationSpeedMax)
};

}  // namespace ui

namespace utils {

/// Starts the first state graph on or below its object at a random point, once. Content names it with its namespace.
class AnimationRandomizer final : public Component {
public:
    void OnStarted() override;

private:
    std::string _animationName;  // empty for the state that it is in
    ENGINE_FIELDS(AnimationRandomizer, Component, _animationName)
};

}  // namespace utils
