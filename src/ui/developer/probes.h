#pragma once

#include "frame/prelude.h"

namespace engine {
class Label;
class Pressable;
}  // namespace engine

namespace ui {

/// Shows in the log that cancelling ends a wait, while the task that was waited for counts on.
class TestGet final : public Component {
public:
    void OnStarted() override;
    void OnUpdate() override;

private:
    Task<> AwaitCounting();
    Task<> Count(std::string name, int count);

    Ref<engine::Pressable> _cancel;
    Ref<engine::Label> _status;
    CancellationSource _cancellationTokenSource;
    Task<> _waiting;
    ENGINE_FIELDS(TestGet, Component, _cancel, _status)
};

/// Logs, every frame, the angle from straight up to a target, counter-clockwise.
class TestAngle final : public Component {
public:
    void OnUpdate() override;

private:
    Ref<SceneObject> target;
    ENGINE_FIELDS(TestAngle, Component, target)
};

}  // namespace ui
