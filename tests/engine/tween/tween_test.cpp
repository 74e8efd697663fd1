/*
 * Runs tweens on a scene node with a fixed frame time and checks their values, the order of their
 * callbacks and the ways they end. Callbacks and a watching coroutine write into one list of
 * notes, which shows when an awaiter resumes relative to the tween's own callbacks.
 */
#include <gmock/gmock.h>

#include "engine/core/clock.h"
#include "engine/tween/node_tweens.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;

class TweenTest : public support::EngineTest {
protected:
    // An eighth of a second is exact in binary, so one second is exactly eight frames and no
    // rounding builds up.
    TweenTest() : EngineTest({.FrameSeconds = 0.125}) {}

    Tween SlideTo(float x, float seconds = 1.f) const { return TweenPosition(Node, Axis::X, x, seconds); }
    float X() const { return Node->Position().x; }
    Callback<> Note(const char* text) {
        return Unowned([this, text] { Notes.emplace_back(text); });
    }
    static Task<> Watch(TaskScope, Tween tween, Callback<> then) {
        // Returns after a completion and also after a kill, but throws when the tween's token is
        // cancelled, which skips the callback.
        co_await tween;
        then();
    }

    Ref<SceneObject> Node = SceneObject::Create("Node");
    std::vector<std::string> Notes;
};

TEST(Ease, EveryEaseRunsFromZeroToOneWithoutAJump) {
    for (const auto& [ease, name] : EnumEntries<Ease>()) {
        // Step is left out because it jumps. Neighbouring samples of the other eases may differ by
        // at most 0.03.
        for (float t = 0; ease != Ease::Step && t < 1; t += 0.001f)
            ASSERT_NEAR(Eased(ease, t), Eased(ease, t + 0.001f), 0.03) << name << " at " << t;
    }
    EXPECT_NEAR(Eased(Ease::OutBack, 0.58f), 1.1, 0.001);
    EXPECT_NEAR(Eased(Ease::OutBack, 0.5f, 1), 1, 1e-6);
    // The first half follows 4 * t^3, here 4 * 0.015625.
    EXPECT_FLOAT_EQ(Eased(Ease::InOutCubic, 0.25f), 0.0625f);
}

TEST_F(TweenTest, StartsAfterItsDelayFromWhereTheTargetIsThen) {
    Node->SetActive(false);
    const Tween tween = SlideTo(12).Delayed(0.5f).OnStart(Note("start")).OnComplete(Note("complete"));
    Watch(TaskScope::WholeRun(), tween, Note("awaiter")).Forget();
    Step(3);
    EXPECT_TRUE(Notes.empty());
    Node->SetPosition({4, 7, 0});
    Step(5);
    // Eight frames less the four of the delay are half the tween. Out-quad gives 0.75 there, so x
    // is 4 + 0.75 * 8 = 10.
    EXPECT_FLOAT_EQ(X(), 10);  // out-quad
    Step(4);
    EXPECT_EQ(Node->Position(), Vector3(12, 7, 0));
    EXPECT_THAT(Notes, ElementsAre("start", "complete", "awaiter"));
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, OnlyUnscaledTweensRunDuringAPause) {
    Clock::SetTimeScale(0);
    SlideTo(1);
    TweenScale(Node, Vector3(3), 1).Unscaled().Eased(Curve::Linear(0, 0, 1, 2));
    Step(2);
    EXPECT_EQ(X(), 0);
    // After 0.25 s the curve stands at 0.5, halfway from scale 1 to 3.
    EXPECT_FLOAT_EQ(Node->LocalScale().x, 2);
}

TEST_F(TweenTest, AnEarlyEndReleasesTheAwaiterWithoutCompleting) {
    // Destroying the node has to come last, since the other ways still need it.
    const std::function<void(const Tween&)> ways[] = {
        [](const Tween& tween) { tween.Kill(); }, [this](const Tween&) { Tween::KillAllOf(Node); },
        [this](const Tween& tween) { tween.OnUpdate(Unowned([tween] { tween.Kill(); })), Step(); },
        [this](const Tween&) { Node->Destroy(), Step(2); }};
    // Targets another object, so it shows that KillAllOf leaves foreign tweens running.
    const Tween bystander = TweenScale(SceneObject::Create("Other"), Vector3(0), 99);
    for (const auto& end : ways) {
        const Tween tween = SlideTo(1).OnComplete(Note("complete"));
        Watch(TaskScope::WholeRun(), tween, Note("awaiter")).Forget();
        end(tween);
        // The exchange empties the notes for the next way.
        EXPECT_THAT(std::exchange(Notes, {}), ElementsAre("awaiter"));
    }
    EXPECT_TRUE(bystander.IsActive());
}

TEST_F(TweenTest, ACancelledTokenKillsTheTweenAndCancelsTheAwaiterEvenInAPause) {
    const CancellationSource source;
    const Tween tween = SlideTo(8).Eased(Ease::Linear).KilledBy(source.Token());
    const Task<> watcher = Watch(TaskScope::WholeRun(), tween, Note("awaiter"));
    Step(2);
    Clock::SetTimeScale(0);
    source.Cancel();
    EXPECT_THROW(Await(watcher, 1), Cancelled);
    // Two linear frames out of eight cover 2 of 8 units, and the cancelled tween leaves the node
    // there.
    EXPECT_EQ(X(), 2);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, AFailingTweenEndsAloneAndACompletionMayStartTheNext) {
    TweenProgress(Node, 1, [](float) { throw std::runtime_error("broken"); });
    // The zero-length slide completes in the first frame. The next one starts from 1 and covers 8
    // / 8 = 1 in the second frame, which gives 2.
    SlideTo(1, 0).OnComplete(Unowned([this] { SlideTo(9).Eased(Ease::Linear); }));
    Step(2);
    EXPECT_EQ(TakeErrors("broken"), 1);
    EXPECT_FLOAT_EQ(X(), 2);
}

TEST_F(TweenTest, ASequenceCarriesTimeOverAndEndsAsAWhole) {
    const auto thereAndBack = [this] {
        return Tween::Sequence(
                   {SlideTo(3, 0.3f).OnComplete(Note("there")), SlideTo(0).Delayed(0.2f).Eased(Ease::Linear)})
            .Unscaled()
            .OnComplete(Note("back"));
    };
    Clock::SetTimeScale(0);
    Tween sequence = thereAndBack();
    Step(8);
    // Of 1 s, 0.3 goes to the first slide and 0.2 to the delay, so the way back from 3 is half
    // done. This only comes out if the part of a frame left over at 0.3 s is carried on.
    EXPECT_NEAR(X(), 1.5, 1e-5);
    sequence.Kill();
    Step(8);
    EXPECT_NEAR(X(), 1.5, 1e-5);

    thereAndBack().Complete();
    EXPECT_EQ(X(), 0);
    // The first "there" is from the killed run. Complete passes through both steps and fires their
    // callbacks.
    EXPECT_THAT(Notes, ElementsAre("there", "there", "back"));
}

TEST_F(TweenTest, APathIsTravelledEvenlyFacingAhead) {
    TweenPath(Node, {{0, 0, 4}, {6, 0, 10}, {16, 0, 10}}, 5, 0.01f).Eased(Ease::Linear);
    float nearestToWaypoint = Infinity;
    for (int frame = 0; frame < 40; ++frame) {
        const Vector3 before = Node->Position();
        Step();
        const Vector3 stride = Node->Position() - before;
        // The straight legs from the origin add up to about 22.5 and the curve is slightly longer,
        // so 40 frames take about 0.57 each.
        EXPECT_NEAR(Length(stride), 0.57, 0.03);
        EXPECT_GT(glm::dot(Node->Forward(), Normalized(stride)), 0.97);
        nearestToWaypoint = std::min(nearestToWaypoint, Length(Node->Position() - Vector3(6, 0, 10)));
    }
    EXPECT_LT(nearestToWaypoint, 0.3);
    EXPECT_EQ(Node->Position(), Vector3(16, 0, 10));
}

TEST_F(TweenTest, TurnsTakeTheShortWayAndShakesEndWhereTheyBegan) {
    Node->SetPosition({5, 5, -10});
    Node->SetAngle(340);
    TweenLocalRotation(Node, Vector3(0), 1).Eased(Ease::Linear);
    TweenShake(Node, 1, 2, 4);
    Step(2);
    // The short way from 340 is 20 degrees up to 360, and a quarter of it is 5.
    EXPECT_NEAR(Node->Angle(), 345, 1e-3);
    EXPECT_NEAR(Length(Node->Position() - Vector3(5, 5, -10)), 2, 1e-4);
    Step(6);
    EXPECT_EQ(Node->Position(), Vector3(5, 5, -10));
}

}  // namespace
}  // namespace engine
