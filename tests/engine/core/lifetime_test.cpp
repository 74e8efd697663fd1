/*
 * Checks how long objects live and what becomes of the references, tasks and callbacks that point
 * at them. Resetting an Owned only marks the end: the object goes when the frame does, and a
 * running task can hold it longer. Step therefore decides what each expectation sees, and
 * LiveCount is compared with a count taken beforehand. BareWorldTest collects errors that nobody
 * caught, for TakeErrors to read.
 */
#include "engine/bare_world.h"
#include "engine/core/signal.h"
#include "engine/tasks/waits.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Lifetime = BareWorldTest;

// Not an Object itself, so a Ref to it has to follow the life of the object that implements it.
// The protected destructor forbids deleting through the interface.
struct ICounter {
    virtual int Count() const = 0;

protected:
    ~ICounter() = default;
};

struct Thing final : Object, ICounter {
    int Count() const override { return Calls; }
    void Bump() { ++Calls; }
    // Reads its own member after the wait, which works only if the task has kept the object in
    // memory. The result goes into shared storage that outlives the object.
    Task<> ReadLater(std::shared_ptr<std::string> seen) {
        co_await DelayFrames(3);
        *seen = Text;
    }
    // Going through a reference that has died during the wait throws DeadReference inside the
    // task.
    Task<> TouchLater(Ref<Thing> other) {
        co_await DelayFrames(2);
        other->Bump();
    }
    // A failure in the awaited task surfaces at co_await, inside this try.
    Task<> Catch(Task<> task) {
        try {
            co_await task;
        } catch (const DeadReference&) {
            Text = "caught";
        }
    }

    // Forty characters exceed the small-string buffers of the common standard libraries, so the
    // text lies on the heap and goes with the object.
    std::string Text = std::string(40, 'x');
    int Calls = 0;
    Owned<Thing> Part;
};

/// Hands out a reference to itself and starts a task while it is still being made.
struct Starter final : Object {
    // Count runs up to its first wait while the constructor is still at work; the members are
    // initialized by then.
    Starter() : Self(this) { Count().Forget(); }
    Task<> Count() {
        co_await DelayFrames(2);
        ++Counted;
    }

    Ref<Starter> Self;
    int Counted = 0;
};

// The first type is the object or scope that the coroutine belongs to, the rest are its
// parameters. Values and Refs are accepted because the coroutine keeps its own copy.
static_assert(detail::IsSafeCoroutine<Thing&, int, std::string, Ref<Thing>> && detail::IsSafeCoroutine<TaskScope, int>);
static_assert(!detail::IsSafeCoroutine<> && !detail::IsSafeCoroutine<std::string&>);
// References, raw pointers and views are refused: the coroutine would copy the handle but not what
// it points to, which may be gone after a wait.
static_assert(!detail::IsSafeCoroutine<Thing&, const int&> && !detail::IsSafeCoroutine<Thing&, Thing*>);
static_assert(!detail::IsSafeCoroutine<Thing&, std::string_view> && !detail::IsSafeCoroutine<Thing&, std::span<int>>);

TEST_F(Lifetime, ReferencesDieAtTheEndOfTheFrameAndStayDeadWhenTheSlotIsReused) {
    auto owner = Make<Thing>();
    owner->Part = Make<Thing>();
    const Ref<Thing> part = owner->Part;
    const Ref<ICounter> counter = static_cast<ICounter*>(owner.Get());

    owner.Reset();
    // Still the same frame, so the object answers although its owner has let go.
    EXPECT_EQ(counter->Count(), 0);
    Step();
    // Two objects were freed, the owner and its part, so two new ones are made to take their
    // slots. The old references must not come alive with them.
    const auto first = Make<Thing>(), second = Make<Thing>();
    EXPECT_FALSE(counter);
    EXPECT_FALSE(part);
    EXPECT_THROW(counter->Count(), DeadReference);
    EXPECT_THROW(Ref<Thing>()->Bump(), DeadReference);
    // Objects have to come from Make; building one directly throws.
    EXPECT_THROW(Thing(), std::logic_error);
}

TEST_F(Lifetime, ATaskPinsItsObjectUntilItEnds) {
    const std::size_t before = Object::LiveCount();
    const auto seen = std::make_shared<std::string>();
    // The temporary owner is gone at the end of this statement, so from here on the task alone
    // holds the object.
    Make<Thing>()->ReadLater(seen).Forget();
    Step();
    EXPECT_EQ(Object::LiveCount(), before + 1);
    Step(2);
    EXPECT_EQ(*seen, std::string(40, 'x'));
    EXPECT_EQ(Object::LiveCount(), before);
}

TEST_F(Lifetime, ADeadReferenceIsSilentOnlyInATaskWhoseOwnObjectIsGone) {
    auto gone = Make<Thing>();
    const auto alive = Make<Thing>();
    // Both tasks hit the same dead reference. The first belongs to the dead object and ends
    // quietly, the second belongs to a living one and is reported, which makes exactly one error.
    gone->TouchLater(gone).Forget();
    alive->TouchLater(gone).Forget();
    gone.Reset();
    Step(3);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("dead reference")));
}

TEST_F(Lifetime, ADeadReferenceReachesWhoeverAwaitsIt) {
    auto gone = Make<Thing>();
    const auto alive = Make<Thing>();
    // The same failure that would be silent in a forgotten task is passed on here, because
    // somebody awaits it.
    alive->Catch(gone->TouchLater(gone)).Forget();
    gone.Reset();
    Step(3);
    EXPECT_EQ(alive->Text, "caught");
}

TEST_F(Lifetime, AConstructorMayStartATaskAndHandOutItsReference) {
    const std::size_t before = Object::LiveCount();
    auto starter = Make<Starter>();
    EXPECT_EQ(starter->Self, starter.Get());
    const Ref<Starter> self = starter->Self;
    starter.Reset();
    Step();
    // The reference is already dead while the memory is still held: the task waits two frames and
    // only one has passed.
    EXPECT_FALSE(self);
    EXPECT_EQ(Object::LiveCount(), before + 1) << "the task still pins it";
    Step();
    EXPECT_EQ(Object::LiveCount(), before);
}

TEST_F(Lifetime, AListenerEndsWithItsObjectButACompletionStillRuns) {
    auto thing = Make<Thing>();
    int heard = 0, completed = 0;
    const Callback<> listener(thing.Get(), [&] { ++heard; });
    // Pinned keeps the object in memory for the callback, so its text can still be measured after
    // the owner has let go.
    const Callback<> completion = Pinned(thing.Get(), [&, self = thing.Get()] { completed = std::ssize(self->Text); });
    thing.Reset();
    Step();
    listener();
    completion();
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(completed, 40);
}

TEST_F(Lifetime, ACallbackMayReplaceItselfWhileItRuns) {
    std::string seen;
    Callback<> callback;
    callback = Unowned([&, text = std::string(40, 'y')] {
        // Clears the callback from inside its own call. The captured text is read afterwards, so
        // the running function must outlive the assignment.
        callback = nullptr;
        seen = text;
    });
    callback();
    EXPECT_EQ(seen, std::string(40, 'y'));
}

TEST_F(Lifetime, ListenersMayChangeAndThrowDuringAnEmission) {
    const auto removed = Make<Thing>(), added = Make<Thing>(), last = Make<Thing>();
    Signal<> signal;
    // Runs first and upsets everything at once: it drops itself, removes a listener that is still
    // due, adds ten new ones and throws.
    Guard once = signal.Subscribe(Unowned([&] {
        once.Release();
        signal.Remove(removed.Get());
        for (int i = 0; i < 10; ++i) signal.Add({added.Get(), &Thing::Bump});
        throw std::runtime_error("boom");
    }));
    signal.Add({removed.Get(), &Thing::Bump});
    signal.Add({last.Get(), &Thing::Bump});

    signal.Emit();
    signal.Emit();
    EXPECT_EQ(removed->Calls, 0);
    // Ten and not twenty: listeners added during the first emission are heard from the second on.
    // The throw did not keep the last listener from either.
    EXPECT_EQ(added->Calls, 10);
    EXPECT_EQ(last->Calls, 2);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("boom")));
}

}  // namespace
}  // namespace engine
