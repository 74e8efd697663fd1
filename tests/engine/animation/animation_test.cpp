/*
 * Loads small animation sets as JSON onto a rig with one arm and checks the pose after counted
 * steps. The clip player runs single clips, the state graph chooses clips by triggers and values,
 * and the skeleton layers clips on numbered tracks. Keyed positions, angles and scales are
 * relative to the rest pose, so an x of 2 puts the arm at 12. Fired events are collected in the
 * order they come.
 */
#include <gmock/gmock.h>

#include "engine/animation/clip_player.h"
#include "engine/animation/skeleton.h"
#include "engine/animation/state_graph.h"
#include "engine/core/clock.h"
#include "engine/core/type_info.h"
#include "engine/render/sprite_renderer.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class AnimationTest : public support::EngineTest {
protected:
    // A step is a quarter of a second, which floats hold exactly, so many poses can be compared
    // without a tolerance.
    AnimationTest() : EngineTest({.FrameSeconds = 0.25}) {}

    /// A rig with an arm that rests at x = 10, twice its size.
    template <class Driver>
    Ref<Driver> Rig(std::string_view set, std::string_view fields = "") {
        // `fields` stands right before `_animations`, so it must end with a comma unless it is
        // empty.
        const Ref<SceneObject> root = Spawn(fmt::format(R"({{
            "components": {{"{}": {{{} "_animations": {}}}}},
            "children": {{"Arm": {{"position": [10, 0], "scale": 2, "components": {{"SpriteRenderer": {{}}}}}}}}}})",
                                                        ShortNameOf(typeid(Driver)), fields, set));
        Arm = root->Find("Arm");
        const Ref<Driver> driver = root->Get<Driver>();
        driver->EventFired.Add(Unowned([this](const std::string& name) { Events.push_back(name); }));
        return driver;
    }

    float X() const { return Arm->LocalPosition().x; }

    Ref<SceneObject> Arm;
    std::vector<std::string> Events;
};

TEST_F(AnimationTest, KeysOfEveryFormMoveTransformsFromRestAndWriteFields) {
    // Keys come as a single value, as a list spread evenly over the clip, or by time in any order
    // and with an ease of their own. The question mark lets a key name a node that the rig does
    // not have.
    const auto player =
        Rig<ClipPlayer>(R"({"start": "Wave", "clips": {"Rest": {}, "Wave": {"length": 1, "ease": "Linear", "keys": {
        "Arm:x": [0, 4, 0], "Arm:angle": {"1 InQuad": 720, "0": 0}, "Arm:scale": [1, [3, 5]], "?Tail:y": 1,
        "Arm:active": {"0": true, "0.5": false},
        "Arm:SpriteRenderer._color": ["#00000000", "#ff0000ff"], "Arm:SpriteRenderer._color.b": 0.5,
        "Arm:SpriteRenderer._sprite": "Art/Battle/Shadow"}}}})");
    // Nothing keys y, so the 7 must survive. The rest pose was taken earlier, so x still starts
    // from 10.
    Arm->SetLocalPosition({10, 7, 0});
    Step();
    const Ref<SpriteRenderer> view = Arm->Get<SpriteRenderer>();
    // After a quarter of the clip, x is halfway from 0 to 4, the angle is 720 * 0.25 * 0.25 = 45,
    // and the scale of (1.5, 2) is multiplied by the rest scale of 2. The key for blue alone
    // overrides that part of the colour.
    EXPECT_EQ(Arm->LocalPosition(), Vector3(12, 7, 0));
    EXPECT_NEAR(Arm->LocalAngle(), 45, 1e-3);
    EXPECT_EQ(Arm->LocalScale(), Vector3(3, 4, 2));
    EXPECT_EQ(*FindField(*view, "_color").As<Color>(), (Color{0.25f, 0, 0.5f, 0.25f}));
    EXPECT_TRUE(Arm->IsActiveSelf() && view->Sprite());

    Step(3);
    EXPECT_FALSE(player->IsPlaying() || Arm->IsActiveSelf());
    // A clip that has ended must not write any more, so a position set by hand stays.
    Arm->SetLocalPosition({99, 0, 0});
    Step();
    EXPECT_EQ(X(), 99);

    player->Play("Rest");
    // `Play` poses at once, without a step. As `Rest` has no keys, whatever `Wave` changed goes
    // back to its rest value.
    EXPECT_EQ(X(), 10);
    EXPECT_EQ(*FindField(*view, "_color").As<Color>(), Color::White);
    EXPECT_TRUE(Arm->IsActiveSelf() && !view->Sprite());
}

TEST_F(AnimationTest, FaultsInASetAreFoundWhenTheTemplateLoads) {
    // Each pair holds the keys of a one-second clip and a piece of the message that must name the
    // fault.
    const std::pair<const char*, const char*> cases[] = {
        {R"("Leg:x": 1)", "\"Leg\""},
        {R"("Arm:size": 1)", "clips/A/keys/Arm:size"},
        {R"("Arm:x": {"2": 1})", "no time within"},
        {R"("Arm:x": {"1 Wobbly": 1})", "Wobbly"},
        {R"("Arm:x": [[1, 2]])", "does not fit"},
        {R"("Arm:SpriteRenderer._tint": 1)", "_tint"},
        {R"("Arm:SpriteRenderer._flipX": 1)", "do not fit"},
        {R"("Arm:SpriteRenderer._sprite": "Art/Nothing")", "Art/Nothing"}};
    for (const auto& [keys, message] : cases) {
        EXPECT_THAT(
            [&] { Rig<Skeleton>(fmt::format(R"({{"clips": {{"A": {{"length": 1, "keys": {{{}}}}}}}}})", keys)); },
            testing::ThrowsMessage<DataError>(HasSubstr(message)));
    }
}

TEST_F(AnimationTest, EventsFireOncePerPassAndCallWhatContentWired) {
    const auto player = Rig<ClipPlayer>(R"({"clips": {
        "Loop": {"length": 0.5, "loop": true, "events": {"0": "First", "0.5": "Last"}},
        "Once": {"length": 0.1, "events": {"0.1": "Hide"}}}})",
                                        R"("_unscaledTime": true,
        "_events": {"Hide": [{"target": "@Arm", "call": "SetActive", "argument": false}]},)");
    Clock::SetTimeScale(0);
    // The set names no start, so the first clip is played. It moves although the clock stands
    // still, because the player uses unscaled time.
    player->Play();
    Step(3);
    player->Play("Once");
    Step(3);
    // The loop passes 0.5 s on the second step and is in its next pass on the third, which fires
    // `First` again. `Once` is shorter than a step and still fires its event, a single time.
    EXPECT_THAT(Events, ElementsAre("First", "Last", "First", "Hide"));
    EXPECT_FALSE(Arm->IsActiveSelf());
}

// A trigger with the name of a state leads straight to it. A transition without `from` holds in
// any state, and `!` turns a condition round.
constexpr const char* Graph = R"({"start": "Idle",
    "clips": {"Idle": {}, "Open": {}, "Death": {},
              "Show": {"length": 0.5, "ease": "Linear", "keys": {"Arm:x": [0, 2]}},
              "Walk": {"length": 4, "loop": true, "ease": "Linear", "keys": {"Arm:x": [0, 4]}}},
    "states": {"Show": {"next": "Idle"}, "ShowImmediate": {"clip": "Show", "at": 1},
               "Walk": {"speed": "Pace", "offset": "Phase"}},
    "transitions": [{"from": "Walk", "to": "Death", "when": ["Die"]},
                    {"to": "Open", "when": ["opened"]}, {"from": "Open", "to": "Idle", "when": ["!opened"]}]})";

TEST_F(AnimationTest, TriggersWaitUntilUsedAndAreUsedInOrder) {
    const auto graph = Rig<StateGraph>(Graph);
    const auto after = [&](std::initializer_list<const char*> triggers) {
        for (const char* trigger : triggers) graph->SetTrigger(trigger);
        Step();
        return graph->CurrentState();
    };
    // No transition from `Idle` uses `Die`, so it stays pending. As soon as `Walk` is entered, the
    // same step goes on to `Death`.
    EXPECT_EQ(after({"Die", "Unknown"}), "Idle");
    EXPECT_EQ(after({"Walk"}), "Death");
    // Both triggers are used within one step, so the one set last decides where the graph ends up.
    EXPECT_EQ(after({"Walk", "Idle"}), "Idle");
    EXPECT_EQ(after({"Idle", "Walk"}), "Walk");
    graph->SetTrigger("Die");
    graph->ResetTrigger("Die");
    EXPECT_EQ(after({}), "Walk");
    graph->SetBool("opened", true);
    EXPECT_EQ(after({}), "Open");
    graph->SetBool("opened", false);
    EXPECT_EQ(after({}), "Idle");
    EXPECT_EQ(after({"Show"}), "Show");
    // `Show` lasts two steps, and its `next` leads back without any trigger.
    EXPECT_EQ(after({}), "Idle");
}

TEST_F(AnimationTest, AGraphFollowsItsNumbersAndStartsOverWhenEnabledAgain) {
    const auto graph = Rig<StateGraph>(Graph);
    graph->Play("Walk");
    Step();
    // A speed that was never set counts as 1.
    EXPECT_FLOAT_EQ(X(), 10.25f);
    graph->SetFloat("Pace", 2);
    graph->SetFloat("Phase", 0.5f);
    Step();
    // The clip has played 0.25 + 2 * 0.25 = 0.75 s. The phase is a share of its 4 s and adds 2 s,
    // which makes x 10 + 2.75.
    EXPECT_FLOAT_EQ(X(), 12.75f);

    graph->Node().SetActive(false);
    graph->Node().SetActive(true);
    EXPECT_EQ(X(), 10);
    graph->Node().SetActive(false);
    graph->SetTrigger("ShowImmediate");
    // A trigger set while the node is off is kept and used as soon as it is enabled, before any
    // step. `at` puts the clip at its end, so x is 12.
    graph->Node().SetActive(true);
    EXPECT_EQ(X(), 12);
}

TEST_F(AnimationTest, AGraphComparesANumberWithAWholeValue) {
    const auto graph = Rig<StateGraph>(R"({"states": {"Low": {}, "High": {}},
    "transitions": [{"to": "High", "when": ["Stage=2"]}, {"to": "Low", "when": ["!Stage=2"]}]})");
    // The 3 shows that the value must be equal, not just reached.
    for (const auto& [stage, state] : {std::pair{1.f, "Low"}, {2.f, "High"}, {3.f, "Low"}}) {
        graph->SetFloat("Stage", stage);
        Step();
        EXPECT_EQ(graph->CurrentState(), state);
    }
}

constexpr const char* Tracks = R"({"clips": {
    "Walk": {"length": 1, "loop": true, "ease": "Linear", "keys": {"Arm:x": [0, 4], "Arm:y": 1}, "events": {"0.5": "Step"}},
    "Aim": {"length": 0.4, "keys": {"Arm:x": -8}}}})";

TEST_F(AnimationTest, AHigherTrackOverridesWhatItKeysUntilItIsCleared) {
    const auto skeleton = Rig<Skeleton>(Tracks);
    // Started before track 0, so it is the number of the track and not the order of the calls that
    // decides which one wins.
    skeleton->Play(3, "Aim", false);
    skeleton->QueueClear(3);
    skeleton->Play(0, "Walk", true);
    Step();
    // Both clips key x and the higher track wins: 10 - 8 = 2. Only `Walk` keys y, so that comes
    // through. `Aim` ends at 0.4 s, and the next step shows the walk's x again.
    EXPECT_EQ(Arm->LocalPosition(), Vector3(2, 1, 0));
    Step();
    EXPECT_EQ(Arm->LocalPosition(), Vector3(12, 1, 0));
    skeleton->Reset();
    EXPECT_EQ(Arm->LocalPosition(), Vector3(10, 0, 0));
    skeleton->Play(0, "Dance", true);
    EXPECT_EQ(TakeErrors("no clip \"Dance\""), 1);
}

TEST_F(AnimationTest, AQueuedClipFollowsTheLoopAndFadesIn) {
    const auto skeleton = Rig<Skeleton>(Tracks, R"("_mix": 1,)");
    skeleton->Play(0, "Walk", true).Speed = 2;
    skeleton->Queue(0, "Aim", false);
    Step(3);
    // At double speed the loop ends after 0.5 s, and at 0.75 s a quarter of the 1 s mix has gone
    // by. `Walk` is held at its end, x = 4, and fades at weight 0.75 against the -8 of `Aim`.
    EXPECT_EQ(Arm->LocalPosition(), Vector3(10 + 4 * 0.75f - 8 * 0.25f, 0.75f, 0));
    Step(3);
    EXPECT_EQ(Arm->LocalPosition(), Vector3(2, 0, 0));
    EXPECT_THAT(Events, ElementsAre("Step"));

    // Back from a pool there is nothing to fade from.
    skeleton->Node().SetActive(false);
    skeleton->Node().SetActive(true);
    skeleton->Play(0, "Walk", true);
    Step();
    EXPECT_EQ(X(), 11);
}

TEST_F(AnimationTest, ASkeletonCanBePosedByHandAndOverridden) {
    const auto skeleton = Rig<Skeleton>(Tracks);
    Playhead& walk = skeleton->Play(0, "Walk", true);
    skeleton->SetSteppedByHand(true);
    // Moving the time by hand changes nothing until `Advance` is called; even a step of 0 then
    // applies the pose. The event at 0.5 that was jumped over does not fire.
    walk.Time = 0.75f;
    Step();
    EXPECT_EQ(X(), 10);
    skeleton->Advance(0);
    EXPECT_EQ(X(), 13);
    EXPECT_TRUE(Events.empty());

    // `Posed` is raised after the clips have written their values, so what a listener does to a
    // bone has the last word.
    skeleton->Posed.Add(Unowned([&] { skeleton->ResetBone(*skeleton->FindBone("Arm")); }));
    skeleton->Advance(0.1f);
    EXPECT_EQ(X(), 10);
}

}  // namespace
}  // namespace engine
