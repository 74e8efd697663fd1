/*
 * Checks the life of scene nodes and their components: the order of hooks, fixed steps, routines
 * and delayed calls, poses and scene loading. Tracer adds one letter to a shared string for each
 * hook, and a test takes that string after each action to compare the order. Hooks caused by
 * activation are expected at once, the others only after Step() has run frames.
 */
#include "engine/scene/scene.h"

#include "engine/assets/assets.h"
#include "engine/bare_world.h"
#include "engine/tasks/waits.h"

namespace engine {
namespace {

class Tracer final : public Component {
public:
    // Keeps a reference, so the string has to outlive the component.
    explicit Tracer(std::string& trace) : _trace(trace) {}
    // Does not end by itself, so the count shows whether something else has stopped it. It counts
    // after the wait, once per frame.
    Task<> Tick() {
        while (true) {
            co_await NextFrame();
            ++Ticks;
        }
    }

    int Ticks = 0;
    std::vector<float> StepTimes;
    std::function<void()> WhenEnabled;

private:
    void OnCreated() override { _trace += "C"; }
    void OnEnabled() override {
        _trace += "E";
        if (WhenEnabled) WhenEnabled();
    }
    void OnStarted() override { _trace += "S"; }
    void OnFixedUpdate() override {
        _trace += "f";
        StepTimes.push_back(Clock::Now());
    }
    void OnUpdate() override { _trace += "u"; }
    void OnLateUpdate() override { _trace += "l"; }
    void OnDisabled() override { _trace += "D"; }
    void OnDestroyed() override { _trace += "X"; }

    std::string& _trace;
};

struct Trace {
    std::string Take() { return std::exchange(_trace, ""); }
    std::string _trace;
};
// The order of the bases matters: Trace is built first and destroyed last, so nodes that go down
// with the world can still write to the string.
struct SceneTest : Trace, BareWorldTest {};

TEST_F(SceneTest, HooksRunInOrderAndCascadeAtOnce) {
    const auto parent = SceneObject::Create("Parent");
    parent->SetActive(false);
    const auto tracer = SceneObject::Create("Child", parent)->Add<Tracer>(_trace);
    // Creation is put off as well: under an inactive parent not even OnCreated has run.
    EXPECT_EQ(Take(), "");
    parent->SetActive(true);
    EXPECT_EQ(Take(), "CE");
    Step(1, 0.07);
    // One start, then two fixed steps for 0.07 seconds, then update and late update. Inside a step
    // the clock shows the step's own time, 0.03 and 0.06, not the frame's.
    EXPECT_EQ(Take(), "Sfful");
    EXPECT_THAT(tracer->StepTimes, testing::ElementsAre(0.03f, 0.06f));
    parent->SetActive(false);
    parent->SetActive(true);
    // Switching on again repeats neither the creation nor the start.
    EXPECT_EQ(Take(), "DE");
    parent->Destroy();
    Step(1, 0.001);
    // Destroy() takes effect only after the frame's updates. The 0.001 seconds bring the total to
    // 0.071, short of the next step at 0.09.
    EXPECT_EQ(Take(), "ulDX");
    EXPECT_FALSE(tracer);
}

TEST_F(SceneTest, OddFrameTimesAreHarmlessAndAPauseStopsOnlyTheSteps) {
    const auto tracer = SceneObject::Create("Node")->Add<Tracer>(_trace);
    for (const double seconds : {0.0, 1e-320, -1.0, 3600.0}) Step(1, seconds);
    // At 0.03 seconds a step, an hour would mean 120,000 steps; the frame time is capped, so all
    // four frames together give 11.
    EXPECT_EQ(tracer->StepTimes.size(), 11u);
    Take();
    Clock::SetTimeScale(0);
    Step(2, 0.1);
    EXPECT_EQ(Take(), "ulul");
}

TEST_F(SceneTest, AHookMaySwitchItsOwnBranchOffAgain) {
    const auto parent = SceneObject::Create("Parent");
    parent->SetActive(false);
    // The hook switches its own parent node off while the activation is still spreading. The
    // child's tracer must then get no hook, so the three letters are all the parent's.
    parent->Add<Tracer>(_trace)->WhenEnabled = [&] { parent->SetActive(false); };
    SceneObject::Create("Child", parent)->Add<Tracer>(_trace);
    parent->SetActive(true);
    Step();
    EXPECT_EQ(Take(), "CED");
}

TEST_F(SceneTest, DeactivationStopsRoutinesButNotTasks) {
    const auto node = SceneObject::Create("Node");
    const auto routine = node->Add<Tracer>(_trace), task = node->Add<Tracer>(_trace);
    routine->StartRoutine(routine->Tick());
    task->Tick().Forget();
    Step(2);
    node->SetActive(false);
    node->SetActive(true);
    Step(2);
    // The routine was stopped by the deactivation and does not resume when the node is active
    // again, while the forgotten task counts all four frames.
    EXPECT_EQ(routine->Ticks, 2);
    EXPECT_EQ(task->Ticks, 4);
}

TEST_F(SceneTest, DelayedAndRepeatingCallsFireOnAnInactiveNodeAndDieWithIt) {
    const auto node = SceneObject::Create("Node");
    const auto tracer = node->Add<Tracer>(_trace);
    node->SetActive(false);
    int calls = 0;
    CallAfter(0.05f, {tracer.Get(), [&] { ++calls; }}).Forget();
    CallEvery(0.05f, 1.f, {tracer.Get(), [&] { calls += 10; }}).Forget();
    Step(5);
    // The units count the single call and the tens the repeating one, so 11 means that each has
    // fired once.
    EXPECT_EQ(calls, 11);
    node->Destroy();
    Step(10);
    EXPECT_EQ(calls, 11);
}

TEST_F(SceneTest, WorldPosesHoldUnderMirroredParentsAndAcrossReparenting) {
    const auto parent = SceneObject::Create("Parent");
    const auto child = SceneObject::Create("Child", parent);
    child->SetLocalPosition({1, 0, 0});
    // Reading the position before the parent changes would expose a stored pose that is not
    // renewed afterwards.
    EXPECT_EQ(child->Position(), Vector3(1, 0, 0));
    parent->SetLocalScale({-2, 2, 1});
    parent->SetLocalAngle(90);
    parent->SetPosition({5, 5, 0});
    // The local (1, 0) is scaled to (-2, 0), turned by 90 degrees to (0, -2) and moved by (5, 5),
    // which gives (5, 3).
    EXPECT_LT(Length(child->Position() - Vector3(5, 3, 0)), 1e-5f);

    child->SetUp({1, 1});
    EXPECT_LT(Length(Normalized(child->TransformVector({0, 1, 0})) - Normalized(Vector3(1, 1, 0))), 1e-5f);
    const Vector3 corner = child->TransformPoint({1, 2, 0});
    child->SetParent(nullptr);
    // Leaving the mirrored, scaled parent must not move the child in the world, so the same local
    // point still lands on the same corner.
    EXPECT_LT(Length(child->TransformPoint({1, 2, 0}) - corner), 1e-4f);
    EXPECT_LT(Length(child->InverseTransformPoint(corner) - Vector3(1, 2, 0)), 1e-4f);
}

TEST_F(SceneTest, LoadingKeepsOnlyWhatIsPersistentAndABrokenSceneKeepsAll) {
    Assets::Provide("Next", R"({"children": {"Sky": {}}})");
    const auto passing = SceneObject::Create("Passing");
    // A child of a node that will be dropped: being persistent has to save it from its parent's
    // end.
    const auto lasting = SceneObject::Create("Lasting", passing);
    lasting->MakePersistent();

    const auto missing = Scene::Load("Nowhere");
    Step();
    EXPECT_THROW(missing.Result(), DataError);
    // The old scene goes only once the new one can be read, so a failed load leaves it standing.
    EXPECT_TRUE(passing);
    TakeErrors();

    Scene::Load("Next").Forget();
    Step();
    EXPECT_FALSE(passing);
    EXPECT_TRUE(lasting);
    EXPECT_TRUE(Scene::Find("Next/Sky"));
}

}  // namespace
}  // namespace engine
