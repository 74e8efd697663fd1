/*
 * Checks the global event bus and the helpers built on it: subscribers, awaiters and the
 * dispatcher component. Events are published synchronously to a recorder that notes what it heard,
 * and an asynchronous handler finishes a frame later. Much of it concerns what happens when
 * subscriptions change or objects die in the middle of a publication.
 */
#include <gmock/gmock.h>

#include "frame/events/event_awaiter.h"
#include "frame/events/global_event_subscriber.h"
#include "frame/events/ui_event_dispatcher.h"
#include "frame/prelude.h"
#include "support/engine_test.h"

namespace events {
namespace {

using testing::ElementsAre;
using Bus = GlobalEventManager;

struct Ping {
    int Value = 0;
};
// Derived from Ping to show that a handler of the base type does not hear it.
struct LoudPing : Ping {};
struct Pong {};

struct Recorder final : Object, GlobalEventSubscriber {
    using GlobalEventSubscriber::Handles, GlobalEventSubscriber::Subscribe, GlobalEventSubscriber::Unsubscribe;

    void OnEvent(const Ping& ping) { Heard.push_back(ping.Value); }
    Task<> OnEventAsync(Pong) {
        // The delay puts -1 behind events that were published later but handled at once.
        co_await engine::NextFrame();
        Heard.push_back(-1);
    }

    std::vector<int> Heard;
};

using EventBus = support::EngineTest;

TEST_F(EventBus, DeliversByExactTypeUntilUnsubscribed) {
    const auto recorder = Make<Recorder>();
    Bus::Subscribe<Ping, Pong>(*recorder);
    Bus::Publish(Pong{});
    Bus::Publish(Ping{1});
    Bus::Publish(LoudPing{{2}});
    Step();
    Bus::Unsubscribe(*recorder);
    Bus::Publish(Ping{3});
    Bus::Publish(Pong{});
    Step();
    EXPECT_THAT(recorder->Heard, ElementsAre(1, -1));
}

TEST_F(EventBus, ADoubleSubscriptionIsReportedAndDeliversTwice) {
    const auto recorder = Make<Recorder>();
    // Both entries stay active after the report, and one Unsubscribe removes them together.
    Bus::Subscribe<Ping, Ping>(*recorder);
    Bus::Publish(Ping{1});
    Bus::Unsubscribe(*recorder);
    Bus::Publish(Ping{2});
    EXPECT_THAT(recorder->Heard, ElementsAre(1, 1));
    EXPECT_EQ(TakeErrors("Double subscribe"), 1);
}

TEST_F(EventBus, ChangesDuringAPublicationCountFromTheNextButTheDeadAreSkipped) {
    const auto removed = Make<Recorder>(), added = Make<Recorder>(), destroyed = Make<Recorder>();
    // Keeps the memory of the destroyed recorder, so that its list can still be read through the
    // plain reference below.
    const engine::Pin keepMemory(destroyed.Get());
    const Recorder& corpse = *destroyed;
    Guard dropped;
    // Registered before the others, so its changes happen while they are still waiting for their
    // turn.
    const Guard meddler = Bus::Listen<Ping>([&](const Ping& ping) {
        // Without this check the nested publication would set off the changes again.
        if (ping.Value != 1) return;
        Bus::Unsubscribe(*removed);
        Bus::Subscribe<Ping>(*added);
        dropped.Release();
        destroyed->Destroy();
        Object::FlushDestroyed();
        Bus::Publish(Ping{2});
    });
    Bus::Subscribe<Ping>(*removed);
    Bus::Subscribe<Ping>(*destroyed);
    dropped = Bus::Listen<Ping>([](const Ping&) { ADD_FAILURE() << "a dropped guard was called"; });

    Bus::Publish(Ping{1});
    // The removed recorder still gets the running event but not the nested one; for the added
    // recorder it is the other way round.
    EXPECT_THAT(removed->Heard, ElementsAre(1));
    EXPECT_THAT(added->Heard, ElementsAre(2));
    EXPECT_THAT(corpse.Heard, ElementsAre());
}

TEST_F(EventBus, AFailingHandlerEndsThePublication) {
    const auto later = Make<Recorder>();
    const Guard failing = Bus::Listen<Ping>([](const Ping&) { throw std::runtime_error("broken"); });
    Bus::Subscribe<Ping>(*later);
    EXPECT_THROW(Bus::Publish(Ping{}), std::runtime_error);
    // The exception reaches the publisher, and subscribers further down the line are not called.
    EXPECT_THAT(later->Heard, ElementsAre());
}

TEST_F(EventBus, ASubscriberHearsWhatItHandlesOnlyWhileOnTheBus) {
    const auto recorder = Make<Recorder>();
    // Naming a type twice here still gives one delivery, and nothing arrives before Subscribe.
    recorder->Handles<Ping, Ping>(*recorder);
    Bus::Publish(Ping{1});
    recorder->Subscribe();
    // A type added while subscribed is heard at once.
    recorder->Handles<Pong>(*recorder);
    Bus::Publish(Ping{2});
    Bus::Publish(Pong{});
    recorder->Unsubscribe();
    Bus::Publish(Ping{3});
    // The Pong handler had already started before Unsubscribe and still finishes in this frame.
    Step();
    EXPECT_THAT(recorder->Heard, ElementsAre(2, -1));
}

TEST_F(EventBus, AnAwaiterKeepsItsLatestMatch) {
    EventAwaiter<Ping> awaiter([](const Ping& ping) { return ping.Value % 2 == 0; });
    const Task<Ping> wait = awaiter.Wait();
    Bus::Publish(Ping{1});
    Step(2);
    EXPECT_FALSE(wait.IsDone());
    for (const int value : {2, 4, 5}) Bus::Publish(Ping{value});
    Step();
    // Both 2 and 4 match before the waiting task resumes, and the later one wins. The 5 does not
    // match and leaves it alone.
    EXPECT_EQ(wait.Result().Value, 4);
}

TEST_F(EventBus, ADroppedAwaiterLeavesNoTaskBehind) {
    // The awaiter is a temporary that dies at the end of this statement, while its task lives on
    // and ends as cancelled.
    const Task<Ping> wait = EventAwaiter<Ping>().Wait();
    Step();
    EXPECT_THROW(wait.Result(), engine::Cancelled);
}

TEST_F(EventBus, TheDispatcherPublishesInTheNextFrameAndGoes) {
    const auto recorder = Make<Recorder>();
    Bus::Subscribe<Ping>(*recorder);
    const auto node = SceneObject::Create("Dispatcher");
    node->Add<UIEventDispatcher>()->Initialize(Ping{7});
    EXPECT_THAT(recorder->Heard, ElementsAre());
    Step();
    EXPECT_THAT(recorder->Heard, ElementsAre(7));
    // The node removes itself once the event is out.
    EXPECT_FALSE(node);
}

}  // namespace
}  // namespace events
