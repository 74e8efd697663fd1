#pragma once

#include "frame/prelude.h"

namespace command_processor {
class RewardBase;
}  // namespace command_processor

namespace ui {

/// A burst of reward icons that fly to one of the lobby's counters. It sits on the root of its icons and goes with
/// them.
class FlyItemEffect final : public Component {
public:
    /// Without a template there is no counter to fly to.
    struct Target {
        Vector3 Position;
        Ref<SceneObject> Template;
    };

    /// The first arrival is the moment to grant the reward, and the last the moment to close the window. Each action
    /// runs exactly once, in that order; with no template both run inside this call.
    static void StartFlyItemEffect(Vector3 startPos, Vector3 endPos, const Ref<SceneObject>& templateRes,
                                   Callback<> onFirstComplete, Callback<> onLastComplete);
    /// The same as a task that ends at the last arrival.
    static Task<> Fly(Vector3 startPos, const Target& target, Callback<> onFirstComplete);
    static Target GetTargetPositionAndTemplateByReward(const command_processor::RewardBase* rewardBase);

private:
    void Launch(const Ref<SceneObject>& icon, int index, Vector3 start, Vector3 end);
    void OnArrival(SceneObject& icon, int index);
    void Finish();

    Callback<> _onFirstComplete;
    Callback<> _onLastComplete;
};

}  // namespace ui
