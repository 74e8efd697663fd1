/*
 * Runs small scripts on a director without a level around it and checks what each node does. The
 * builders nest JSON text into a script, Start wraps it so that success reaches the goal "won",
 * and Tick moves the clock on by hand. A script leaves three traces to compare: whether "won" was
 * reached, the points in the counter "n", and the time on the director's timer. Errors are logged
 * rather than thrown, so the tests collect them afterwards.
 */
#include "engine/assets/load_asset.h"
#include "engine/bare_world.h"
#include "engine/core/global_random.h"
#include "scenarios/level_director.h"
#include "scenarios/level_scenario.h"

namespace level_scenarios {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The fields are pasted in as raw JSON members, so they must be well formed. The comma is left out
// when there are none: Node("SetResult") gives {"$type": "SetResult"}.
std::string Node(std::string_view type, std::string_view fields = "") {
    return fmt::format(R"({{"$type": "{}"{}{}}})", type, fields.empty() ? "" : ", ", fields);
}
// Writes the list under "Children". Nodes that keep theirs under "_children", such as
// TriggerEvents, Timeline and WeightedRandom, are spelled out through Node instead.
std::string Group(std::string_view type, std::initializer_list<std::string> children) {
    return Node(type, fmt::format(R"("Children": [{}])", fmt::join(children, ",")));
}
std::string Around(std::string_view type, std::string_view child, std::string_view fields = "") {
    return Node(type, fmt::format(R"("_target": {}{}{})", child, fields.empty() ? "" : ", ", fields));
}
std::string Add(int points) {
    return Node("AddGoalPoints", fmt::format(R"("_goal": "n", "_points": {})", points));
}
std::string Wait(float seconds) {
    return Node("Delay", fmt::format(R"("_delay": {})", seconds));
}
// Without fields SetResult ends in failure, which the cases below rely on.
const std::string Fail = Node("SetResult");

// Every instance has the same name by default, so that two of them clash.
struct Actor final : Object, ILevelScenarioActor {
    const std::string& Name() const override { return Id; }
    std::string Id = "gate";
};

struct Scenarios : engine::BareWorldTest {
    /// Starts a script whose required goal "won" is reached if the node succeeds.
    void Start(const std::string& node) {
        // A fresh key for each script lets one test start several without their assets meeting.
        const std::string key = fmt::format("Script{}", ++_scripts);
        // The bounds of "n" are far off, so counting neither reaches nor fails it. "cup" has room
        // for just 2 more points. "invalid" has a target of 0 and is not taken up as a goal.
        engine::Assets::Provide(key, R"({"_requiredGoals": [{"_id": "Won", "_uniqueId": "won"}], "_optionalGoals": [
            {"_id": "Count", "_uniqueId": "n", "_target": 1000, "_loss": -1000},
            {"_id": "Cup", "_uniqueId": "cup", "_start": 8, "_target": 10, "_max": {"_clamp": true, "_limit": 10}},
            {"_id": "Invalid", "_uniqueId": "invalid", "_target": 0}], "_root": )" +
                                         Group("Sequence", {node, Node("SetGoalStatus", R"("_goal": "won")")}) + "}");
        _director = Make<LevelDirector>();
        // Runs a copy, so the loaded asset is left as it was. The token lets a test end the run as
        // the end of a level would.
        _run = _director->StartScenario(engine::LoadAsset<LevelScenario>(key)->Copy(), _level.Token());
        Tick();
    }
    void Tick(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            // The update comes before the clock moves, so nodes that take no time finish at 0 s.
            // Steps of 0.125 s are exact in binary and add up without rounding.
            _director->Update();
            Step(1, 0.125);
        }
    }
    // The required goal comes after the optional ones, so its result is the last. The tests ask
    // for it once the run is over.
    bool Won() const { return _run.Result().back().Status == LevelGoalStatus::Success; }
    int Count() const { return _director->GetGoalValue("n").Value; }

    CancellationSource _level;
    Owned<LevelDirector> _director;
    Task<std::vector<GoalResult>> _run;
    int _scripts = 0;
};

TEST_F(Scenarios, NodesEndWithTheirResultEffectAndDuration) {
    const auto math = [](std::string_view fields) { return Node("GoalMath", fields); };
    // Powers of ten show which children ran: 111 means each of three did, in whatever order. Each
    // pass of Repeat or Retry takes a frame, so three passes last 0.375 s, and a limit of 3 s is
    // noticed a frame late, at 3.125 s. A Timeline entry's Time counts from the end of the one
    // before, giving 3 + 2 = 5 s. Move takes only what fits: of 7 points 2 go into the cup and 5
    // stay. Dividing -20 by 8 gives -2, cut towards zero.
    const struct {
        std::string Script;
        bool Succeeds;
        int Count;
        float Seconds;
    } cases[] = {
        {Group("Sequence", {Add(1), Fail, Add(10)}), false, 1, 0},
        {Group("Any", {Fail, Add(1), Add(10)}), true, 1, 0},
        {Group("Any", {}), false, 0, 0},
        {Group("ShuffledAny", {Fail, Fail}), true, 0, 0},
        {Group("ShuffledSequence", {Add(1), Add(10), Add(100)}), true, 111, 0},
        {Group("Parallel", {Wait(1), Wait(2), Add(1)}), true, 1, 2},
        {Group("Parallel", {Fail, Add(1), Group("Sequence", {Wait(1), Add(10)})}), false, 1, 0},
        {Node("WeightedRandom", R"("_children": [{"Weight": 0}, {"Event": )" + Add(3) + "}]"), true, 3, 0},
        {Around("Repeat", Add(1), R"("_count": 3)"), true, 3, 0.375f},
        {Around("Retry", Around("Inverse", Add(1)), R"("_count": 2)"), false, 2, 0.25f},
        {Around("Repeat", Add(1), R"("_mode": "Infinite", "_count": 0)"), true, 0, 0},
        {Around("Repeat", Group("Sequence", {Node("Cooldown", R"("_duration": 5)"), Add(1)}), R"("_count": 3)"), false,
         1, 0.125f},
        {Around("TimeLimit", Group("Sequence", {Wait(5), Add(1)}), R"("_limit": 3)"), false, 0, 3.125f},
        {Around("Override", Fail), true, 0, 0},
        {Node("Timeline", R"("_children": [{"Event": )" + Wait(3) + R"(}, {"Time": 2, "Event": )" + Add(1) + "}]"),
         true, 1, 5},
        {Group("Sequence", {Add(7), math(R"("_operation": "Move", "_operandA": "n", "_targetGoal": "cup")")}), true, 5,
         0},
        {Group("Sequence",
               {Add(-20), math(R"("_operator": "Divide", "_operandA": "n", "_operandB": "cup", "_targetGoal": "n")")}),
         true, -2, 0},
        {Node("Condition", R"("_goal": "cup", "_operator": "InRange", "_range": {"_min": 9, "_max": 8})"), true, 0, 0},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.Script);
        Start(expected.Script);
        // With Start's own frame this covers more than 7.5 s, past the longest case of 5 s. The
        // timer must have stopped with the run to show the shorter times.
        Tick(60);
        EXPECT_EQ(Won(), expected.Succeeds);
        EXPECT_EQ(Count(), expected.Count);
        EXPECT_FLOAT_EQ(_director->Timer().TotalElapsedSeconds(), expected.Seconds);
    }
}

TEST_F(Scenarios, ADrawAtTheTopOfItsRangeFailsASureChanceAndPicksTheLastWeightEvenIfNil) {
    constexpr engine::GlobalRandom::State BeforeTheTopDraw = 0x597afca31cdde4c2;
    const struct {
        std::string Script;
        bool Succeeds;
        int Count;
    } cases[] = {
        {Node("Chance", R"("_chance": 100)"), false, 0},
        {Node("WeightedRandom",
              R"("_children": [{"Event": )" + Add(1) + R"(}, {"Weight": 0, "Event": )" + Add(2) + "}]"),
         true, 2},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.Script);
        // Set before Start, because the node makes its draw in Start's first frame. The state
        // suits this generator's arithmetic, so a change there calls for another value.
        engine::GlobalRandom::SetState(BeforeTheTopDraw);
        Start(expected.Script);
        Tick();
        EXPECT_EQ(Won(), expected.Succeeds);
        EXPECT_EQ(Count(), expected.Count);
    }
}

TEST_F(Scenarios, MistakesInTheScriptAreLoggedAndFail) {
    // Any goes on to its second child after the first fails, so both mistakes are logged, in that
    // order.
    Start(Group("Any", {Node("Random"), Node("Condition", R"("_goal": "invalid")")}));
    EXPECT_FALSE(Won());
    EXPECT_THAT(TakeErrors(),
                ElementsAre("Child node of Random isn't set!", "LevelScenario has no goal with name \"invalid\""));
}

TEST_F(Scenarios, TriggersReachTheirActorsChildrenWithinLimitsAndCooldowns) {
    // Only the first child is required, so the node ends when that one has used up its limit of 2.
    Start(Node("TriggerEvents", R"("_children": [
        {"Trigger": {"Id": "go", "Actor": "a", "Limit": 2}, "Event": )" +
                                    Add(1) + R"(},
        {"Trigger": {"Id": "go", "Mode": ["Optional"]}, "Event": )" +
                                    Add(10) + R"(},
        {"Trigger": {"Id": "go", "Mode": ["AnyActor", "Optional", "Unlimited"], "Cooldown": 0.1}, "Event": )" +
                                    Add(100) + "}]"));
    // "b" reaches only the AnyActor child, for 100. "a" in the same frame adds 1, while the
    // cooldown still holds back another 100.
    for (const char* actor : {"b", "a"}) _director->SetTrigger("go", actor);
    Tick();
    EXPECT_EQ(Count(), 101);
    EXPECT_FALSE(_run.IsDone());
    // The frame of 0.125 s has outlasted the cooldown. The first "a" adds 1 and 100, the second
    // finds the limit and the cooldown in its way, and the empty actor adds 10: 101 + 111 = 212.
    for (const char* actor : {"a", "a", ""}) _director->SetTrigger("go", actor);
    Tick();
    EXPECT_EQ(Count(), 212);
    EXPECT_TRUE(Won());
}

TEST_F(Scenarios, ATriggeredRunOutlivesItsNodeButNotTheLevel) {
    // Add(0) changes nothing; it only gives the required trigger an event, so that the node ends
    // while the optional endless Repeat is still going.
    const std::string listener =
        Node("TriggerEvents", R"("_children": [{"Trigger": {"Id": "go"}, "Event": )" + Add(0) +
                                  R"(}, {"Trigger": {"Id": "go", "Mode": ["Optional"]}, "Event": )" +
                                  Around("Repeat", Add(1), R"("_mode": "Infinite")") + "}]");
    Start(Group("Sequence", {listener, Wait(100)}));
    _director->SetTrigger("go", "");
    Tick(5);
    _level.Cancel();
    Tick(20);
    // Had the repeat gone on, the 20 frames after the cancel would have taken the count far beyond
    // 7.
    EXPECT_EQ(Count(), 7);
}

TEST_F(Scenarios, GoalWritesAreToldOnceAFrameChangesFirst) {
    Start(Wait(100));
    std::string told;
    _director->OnGoalChanged.Add(engine::Unowned([&](const std::string& key) { told += "~" + key; }));
    _director->OnGoalsReached.Add(engine::Unowned([&](auto keys) { told += "+" + keys.front(); }));
    _director->OnGoalsFailed.Add(engine::Unowned([&](auto keys) { told += "-" + keys.front(); }));
    // Two writes in one frame make one change. The 0 in between is still told as a failure
    // although the value ends at 10, where the clamp cuts the 15.
    _director->SetGoalPoints("cup", 0);
    _director->AddGoalPoints("cup", 15);
    EXPECT_EQ(told, "");
    Tick(2);
    EXPECT_EQ(told, "~cup+cup-cup");
    EXPECT_EQ(_director->GetGoalInfo(_director->GetGoalId("Cup")).Value, 10);
}

TEST_F(Scenarios, ASecondRunAndWritesToUnknownGoalsAreRefusedWithoutHarm) {
    Start(Wait(1));
    // The null scenario does no harm because the running one causes the refusal first.
    const auto second = _director->StartScenario(nullptr, _level.Token());
    EXPECT_TRUE(second.IsDone() && second.Result().empty());
    _director->AddGoalPoints("", 3);
    _director->SetGoalPoints("invalid", 4);
    EXPECT_THAT(TakeErrors(), ElementsAre("LevelDirector is already started", "Try to add 3 points to unknown goal",
                                          "Try to set 4 points to invalid goal"));
    EXPECT_THAT(_director->GetGoalIds(), ElementsAre("n", "cup", "won"));
    Tick(10);
    EXPECT_TRUE(Won());
}

TEST_F(Scenarios, AFaultyHandlerOrListenerDoesNotStopTheOthers) {
    struct Listener final : Object, ITriggerListener {
        void OnTrigger(const std::string& trigger, const std::string&) override {
            Heard += trigger;
            // The inner trigger goes to both listeners before the outer one reaches the second,
            // hence "ab" and "ba". Only the setter is given a director, so only it throws, once
            // for each trigger.
            if (Director && trigger == "a") Director->SetTrigger("b", "");
            if (Director) throw std::runtime_error("faulty listener");
        }
        std::string Heard;
        Ref<LevelDirector> Director;
    };
    Start(Wait(1));
    const auto setter = Make<Listener>(), other = Make<Listener>();
    setter->Director = _director;
    _director->AddTriggerListener(setter);
    _director->AddTriggerListener(other);
    _director->SetTrigger("a", "");
    EXPECT_EQ(setter->Heard + "," + other->Heard, "ab,ba");

    std::string told;
    _director->OnGoalChanged.Add(engine::Unowned([&](const std::string& key) {
        told += key;
        throw std::runtime_error("faulty handler");
    }));
    _director->AddGoalPoints("n", 1);
    _director->AddGoalPoints("cup", 1);
    Tick();
    EXPECT_EQ(told, "ncup");
    // Two errors from the listener and two from the handler, one for each changed goal.
    EXPECT_EQ(TakeErrors().size(), 4u);
}

TEST_F(Scenarios, AnActorsNameStaysWithItsFirstBearer) {
    Start(Wait(1));
    const auto first = Make<Actor>(), second = Make<Actor>();
    _director->AddActor(first);
    _director->AddActor(second);
    // Removing the bearer that was refused must not take the name from the first.
    _director->RemoveActor(second);
    EXPECT_EQ(_director->GetActor("gate").Get(), first.Get());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Multiple actors")));
}

TEST_F(Scenarios, TheClockNestsPausesAndCountsDown) {
    LevelTimer timer;
    timer.Start();
    Step(8, 0.25);
    timer.SetDecreaseMode(10);
    // Pauses are counted: after two of them, one release leaves the clock standing through the
    // next 2 s.
    timer.Pause(true);
    timer.Pause(true);
    timer.Pause(false);
    Step(8, 0.25);
    timer.Pause(false);
    Step(3, 0.25);
    // The countdown starts when the mode is set, not at Start: 10 - 0.75 = 9.25, shown as 10.
    EXPECT_EQ(timer.DisplaySeconds(), 10);
    // A release too many has no effect, and time after Stop does not count, so 2 + 0.75 s remain.
    timer.Pause(false);
    timer.Stop();
    Step(8, 0.25);
    EXPECT_FLOAT_EQ(timer.TotalElapsedSeconds(), 2.75f);
}

}  // namespace
}  // namespace level_scenarios
