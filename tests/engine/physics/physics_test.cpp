/*
 * Runs small physics scenes and checks motion, contacts, triggers and queries against values
 * worked out by hand. Put builds a named node from a piece of JSON, a Witness on it notes the
 * events or pushes its body, and Step advances frames. PhysicsTest makes each frame hold exactly
 * one fixed step, so steps can be counted; InterpolationTest uses shorter frames to see what
 * happens between steps. Take empties a witness, so its notes cover the time since the last Take.
 */
#include "engine/physics/physics.h"

#include <gmock/gmock.h>

#include "engine/core/clock.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// Length of a fixed step; expected speeds and distances are worked out from it.
constexpr float StepSeconds = 0.03f;

/// Writes down what it hears, as "enter Name", "stay Name" and "exit Name".
class Witness final : public Component, public IContactListener {
public:
    // Called after the event is noted, so a test can switch things off or throw in the callback
    // without losing the note.
    std::function<void(Collider&)> OnEnter;
    // Runs in every fixed step. A force lasts for one step, so a steady push has to be renewed
    // here.
    std::function<void()> OnStep;
    // Normals of the latest contact that stayed. They are replaced and never cleared on exit, so a
    // test that wants fresh ones clears them first.
    std::vector<Vector2> Normals;

    std::vector<std::string> Take() { return std::exchange(_heard, {}); }

    void OnFixedUpdate() override {
        if (OnStep) OnStep();
    }
    void OnTriggerEntered(Collider& other) override {
        _heard.push_back("enter " + other.Node().Name());
        if (OnEnter) OnEnter(other);
    }
    void OnTriggerStayed(Collider& other) override { _heard.push_back("stay " + other.Node().Name()); }
    void OnTriggerExited(Collider& other) override { _heard.push_back("exit " + other.Node().Name()); }
    void OnContactEntered(const Contact& contact) override { _heard.push_back("bump " + contact.Other.Node().Name()); }
    void OnContactStayed(const Contact& contact) override {
        Normals.assign(contact.Normals.begin(), contact.Normals.end());
    }
    void OnContactExited(const Contact& contact) override { _heard.push_back("part " + contact.Other.Node().Name()); }

private:
    std::vector<std::string> _heard;
};

class PhysicsTest : public support::EngineTest {
protected:
    static constexpr const char* Wall = R"("BoxCollider": {"_size": [1, 10]})";
    static constexpr const char* Ball = R"("Body": {}, "CircleCollider": {})";
    static constexpr const char* Area = R"("CircleCollider": {"_isTrigger": true})";

    // A hair over one step, so that every frame holds exactly one.
    explicit PhysicsTest(double frameSeconds = 0.03000001) : EngineTest({.FrameSeconds = frameSeconds}) {}

    // The components go in as the inside of a JSON object; doubled braces are how fmt writes a
    // single one. The position is set after spawning and is local to the parent.
    Ref<SceneObject> Put(const char* name, const char* components, Vector2 at, const char* layer = "Default",
                         const Ref<SceneObject>& parent = {}) {
        const auto node = Spawn(fmt::format(R"({{"layer": "{}", "components": {{{}}}}})", layer, components), parent);
        node->SetName(name);
        node->SetLocalPosition(ToVector3(at));
        return node;
    }

    // A circle of radius zero asks whether any collider covers the point.
    static bool IsAt(Vector2 point) { return Physics::AnyInCircle(point, 0.f, LayerMask::Everything()); }
};

TEST_F(PhysicsTest, AForceLastsOneStepAndSurvivesAVelocityWrite) {
    // Tried with and without a collider, since the mass must not depend on having a shape.
    for (const char* components : {Ball, R"("Body": {})"}) {
        const Ref<Body> body = Put("A", components, {0, 0})->Get<Body>();
        body->SetMass(10);
        // 1000 / 10 * 0.03 adds 3 to the speed in the next step. The velocity written after it
        // replaces the current one but leaves the waiting force alone.
        body->AddForce({1000, 0});
        body->SetVelocity({0, 1});
        Step(3);
        EXPECT_NEAR(body->Velocity().x, 3, 1e-4);
        EXPECT_NEAR(body->Velocity().y, 1, 1e-4);
        // All three steps move at the new speed of 3, the first included, which makes 9 step
        // lengths.
        EXPECT_NEAR(body->SteppedPosition().x, 9 * StepSeconds, 1e-4);
        EXPECT_THROW(body->AddForce({Infinity, 0}), std::invalid_argument);

        body->Node().SetActive(false);
        EXPECT_EQ(body->Velocity(), Vector2(0));
    }
}

TEST_F(PhysicsTest, DragSetsTheTopSpeedAndBulletsHaveNone) {
    const Ref<Body> walker = Put("Walker", Ball, {0, 0})->Get<Body>();
    walker->SetMass(4);
    walker->SetDrag(10);
    // The top speed is force / (mass * drag), here 80 / (4 * 10) = 2.
    walker->Node().Add<Witness>()->OnStep = [&] { walker->AddForce({80, 0}); };
    const Ref<Body> bullet =
        Put("Bullet", R"("Body": {}, "CircleCollider": {"_isTrigger": true})", {0, 5})->Get<Body>();
    bullet->SetVelocity({200, 0});
    Step(50);
    EXPECT_NEAR(walker->Velocity().x, 2, 1e-3);
    // Without drag nothing is lost: 200 * 50 steps * 0.03 = 300.
    EXPECT_NEAR(bullet->SteppedPosition().x, 300, 0.01);
}

TEST_F(PhysicsTest, MassIsTheBodysWhateverItsShapes) {
    const Ref<Body> heavy = Put("Heavy", Ball, {0, 0})->Get<Body>(), light = Put("Light", Ball, {2, 0})->Get<Body>();
    heavy->SetMass(9);
    Step();
    light->Node().SetLocalScale(Vector3(2));  // builds its shape anew
    const Ref<Witness> struck = light->Node().Add<Witness>();
    heavy->SetVelocity({10, 0});
    Step(10);
    EXPECT_THAT(struck->Normals, ElementsAre(Vector2(1, 0)));
    // The two move on together, so 9 * 10 is shared by a mass of 9 + 1 and gives 9. Had the light
    // body's mass grown fourfold with its area, it would be about 6.9.
    EXPECT_NEAR(light->Velocity().x, 9, 0.01);
}

TEST_F(PhysicsTest, ARestingContactStaysWithNormalsThatPointAtTheListener) {
    const Ref<Witness> wall = Put("Wall", Wall, {2, 0})->Add<Witness>();
    const Ref<Witness> box = Put("Box", R"("Body": {}, "BoxCollider": {})", {0, 0})->Add<Witness>();
    box->Node().Get<Body>()->SetVelocity({5, 0});
    // Contact comes after about seven steps; the rest shows that a body at rest is still reported
    // as staying.
    Step(200);
    box->Normals.clear();
    Step();
    EXPECT_NEAR(box->Node().Position().x, 1, 0.02);
    // Two flat sides meet in two points, so there are two normals, and each side sees them
    // pointing at itself.
    EXPECT_THAT(box->Normals, ElementsAre(Vector2(-1, 0), Vector2(-1, 0)));
    EXPECT_THAT(wall->Normals, ElementsAre(Vector2(1, 0), Vector2(1, 0)));

    // Taking the wall away ends the contact. Some 200 steps of touching have made a single bump
    // and a single part.
    wall->Node().SetPosition2D({9, 0});
    Step();
    EXPECT_THAT(box->Take(), ElementsAre("bump Wall", "part Wall"));
}

TEST_F(PhysicsTest, AHeavyCrowdDoesNotPressALightBodyThroughAWall) {
    // The near face is at 0.5 and the hero's radius is 0.5, so the hero starts out just touching.
    Put("Wall", R"("BoxCollider": {"_size": [0.5, 99]})", {0.75f, 0});
    const Ref<Witness> hero = Put("Hero", Ball, {0, 0})->Add<Witness>();
    hero->Node().Get<Body>()->SetMass(10);
    hero->Node().Get<Body>()->SetDrag(10);
    for (int i = 0; i < 100; ++i) {
        // Integer division lays out ten columns of ten: i = 37 goes to (-5, 2). Each enemy has
        // twenty times the hero's mass.
        const Ref<Body> enemy = Put("Enemy", Ball, {-2 - i / 10, i % 10 - 5})->Get<Body>();
        enemy->SetMass(200);
        enemy->SetDrag(10);
        // Captures by value, because the function is called long after this turn of the loop has
        // ended.
        enemy->Node().Add<Witness>()->OnStep = [=] {
            enemy->AddForce(Normalized(hero->Node().Position2D() - enemy->Node().Position2D()) * 4000.f);
        };
    }
    Step(300);
    // Touching is at 0; the crowd may sink it into the wall by a hair, never by a visible part of itself.
    EXPECT_LT(hero->Node().Position().x, 0.02f);
}

TEST_F(PhysicsTest, AFastBodyStopsAtAThinWall) {
    Put("Wall", R"("BoxCollider": {"_size": [0.1, 99]})", {3, 0});
    const Ref<Body> ball = Put("Ball", Ball, {0, 0})->Get<Body>();
    ball->SetVelocity({90, 0});  // nearly three times its own width a step
    Step(10);
    // The wall's face is at 2.95 and the ball's radius is 0.5, so it should stop at 2.45; the
    // limit leaves 0.05 to spare.
    EXPECT_LT(ball->SteppedPosition().x, 2.5f);
}

TEST_F(PhysicsTest, OnlyLayersThatMeetTouch) {
    const Ref<Witness> bullet = Put("Bullet", Area, {0, 0}, "PlayerBullet")->Add<Witness>();
    const Ref<SceneObject> enemy = Put("Enemy", Ball, {0.1f, 0}, "Enemy");
    Put("Hero", Area, {0, 0}, "Player");
    Put("Stranger", Ball, {0, 0}, "IdleEnemy");
    Step();
    // Four shapes overlap here, but of the other three only the enemy's layer meets the bullet's.
    EXPECT_THAT(bullet->Take(), ElementsAre("enter Enemy", "stay Enemy"));
    // The stranger is solid and overlaps the enemy, yet it does not push it because their layers
    // do not meet.
    EXPECT_EQ(enemy->Position2D(), Vector2(0.1f, 0));
}

TEST_F(PhysicsTest, TriggersMeetWithoutBodiesHoweverTheyAreMoved) {
    const Ref<Witness> gem = Put("Gem", Area, {0, 3})->Add<Witness>();
    const Ref<SceneObject> pivot = Put("Pivot", "", {0, 0});
    const Ref<SceneObject> blade = Put("Blade", Area, {3, 0}, "Default", pivot);
    Step();
    EXPECT_THAT(gem->Take(), IsEmpty());
    // Turning the parent swings the blade from (3, 0) to (0, 3), right onto the gem.
    pivot->SetAngle(90);
    Step(2);
    // Now at (0, 5), 2 away from the gem, while the two radii add up to 1.
    blade->SetLocalPosition({5, 0, 0});
    Step();
    // Scale 4 makes the radius 2, which reaches the gem again. The mirrored axis must not turn the
    // size negative.
    blade->SetLocalScale({4, -4, 1});
    Step();
    EXPECT_THAT(gem->Take(),
                ElementsAre("enter Blade", "stay Blade", "stay Blade", "exit Blade", "enter Blade", "stay Blade"));
}

TEST_F(PhysicsTest, EventsReachTheCollidersNodeAndItsBodysButNotFromTheSameBody) {
    const Ref<SceneObject> hero = Put("Hero", Ball, {0, 0});
    const Ref<Witness> onBody = hero->Add<Witness>();
    // Overlaps the hero's own circle, 0.9 apart with radii of 0.5 each, but both belong to one
    // body and so make no events.
    const Ref<Witness> onMagnet = Put("Magnet", Area, {0, 0.9f}, "Default", hero)->Add<Witness>();
    Put("Gem", Area, {3, 1.5f});
    // Moves 1.5 a step, so the magnet is over the gem after the second step and past it after the
    // third. The hero's own circle stays 1.5 below the gem and never touches it: what the body
    // hears comes from the magnet.
    hero->Get<Body>()->SetVelocity({50, 0});
    Step(3);
    EXPECT_THAT(onMagnet->Take(), ElementsAre("enter Gem", "stay Gem", "exit Gem"));
    EXPECT_THAT(onBody->Take(), ElementsAre("enter Gem", "stay Gem", "exit Gem"));
}

TEST_F(PhysicsTest, EveryEnterGetsOneExitAtOnce) {
    const std::function<void(SceneObject&)> ways[] = {
        [](SceneObject& node) { node.SetActive(false); },
        [](SceneObject& node) { node.Get<Collider>()->SetEnabled(false); },
        [](SceneObject& node) { node.Get<Body>()->SetEnabled(false); },
        [](SceneObject& node) {
            node.Destroy();
            // Carries out the destruction now instead of at the end of the frame.
            Object::FlushDestroyed();
        }};
    const Ref<Witness> beam = Put("Beam", Area, {0, 0})->Add<Witness>();
    for (const auto& switchOff : ways) {
        const Ref<SceneObject> enemy = Put("Enemy", Ball, {0, 0});
        const Ref<Witness> victim = enemy->Add<Witness>();
        // One of the ways destroys the enemy, after which a Ref would throw. The pin keeps the
        // witness in memory and the plain reference reads its notes.
        const Pin keep(victim.Get());
        Witness& victimsNotes = *victim;
        Step();
        switchOff(*enemy);
        // No step runs between switching off and this line, so the exit has to come from the
        // switching itself.
        EXPECT_THAT(beam->Take(), ElementsAre("enter Enemy", "stay Enemy", "exit Enemy"));
        EXPECT_THAT(victimsNotes.Take(), ElementsAre("enter Beam", "stay Beam", "exit Beam"));
        Step();
        // The next step must not report the same exit again.
        EXPECT_THAT(beam->Take(), IsEmpty());
    }
}

TEST_F(PhysicsTest, ABulletThatIsPooledAndReusedInItsCallbackHitsOnlyOnce) {
    const Ref<Witness> bullet = Put("Bullet", Area, {0, 0}, "PlayerBullet")->Add<Witness>();
    // Both enemies overlap the bullet, so a second hit is waiting while the first is being
    // handled.
    for (const float x : {-0.6f, 0.6f}) Put("Enemy", Ball, {x, 0}, "Enemy");
    bullet->OnEnter = [&](Collider&) {
        // What a pool does when it takes a bullet back and hands it out again. The pair still
        // waiting belongs to the old use and must not be reported to the new one.
        bullet->Node().SetActive(false);
        bullet->Node().SetActive(true);
        // The enemies end 0.1 short of the origin, so only the bullet can be found here, back in
        // the queries at once.
        EXPECT_TRUE(IsAt({0, 0}));
        throw std::runtime_error("misfire");
    };
    Step();
    EXPECT_THAT(bullet->Take(), ElementsAre("enter Enemy", "exit Enemy"));
    // The throw is logged once and does not stop the step.
    EXPECT_EQ(TakeErrors("misfire"), 1);

    bullet->OnEnter = [&](Collider&) { bullet->Node().Destroy(); };
    // The bullet is gone after the step, so its notes are read through a pinned object.
    const Pin keep(bullet.Get());
    Witness& notes = *bullet;
    Step();
    EXPECT_THAT(notes.Take(), UnorderedElementsAre("enter Enemy", "stay Enemy", "exit Enemy"));
}

TEST_F(PhysicsTest, ABodyThatIsEnabledAgainBringsItsCollidersBack) {
    const Ref<Body> body = Put("Hero", R"("Body": {})", {0, 0})->Get<Body>();
    // The collider sits on a child but belongs to the body of its parent, and goes and comes with
    // it.
    Put("Shape", R"("CircleCollider": {})", {2, 0}, "Default", body->Node());
    body->SetEnabled(false);
    // Moved while disabled, so the shape must come back at the new place and not where it was
    // left.
    body->Node().SetPosition2D({0, 5});
    EXPECT_FALSE(IsAt({2, 0}) || IsAt({2, 5}));
    body->SetEnabled(true);
    EXPECT_TRUE(IsAt({2, 5}));
}

TEST_F(PhysicsTest, QueriesSeeTeleportsAtOnceEvenWhilePaused) {
    const Ref<SceneObject> holder = Put("Holder", "", {0, 0}), ball = Put("Ball", Ball, {1, 0}, "Enemy", holder);
    Step();
    Clock::SetTimeScale(0);
    holder->SetPosition2D({10, 0});
    // No step can run while paused, so the query itself has to take in the move of the parent.
    EXPECT_TRUE(IsAt({11, 0}));
    EXPECT_FALSE(IsAt({1, 0}));
    EXPECT_FALSE(Physics::AnyInCircle({11, 0}, 1, LayerMask::Named({"Player"})));
    EXPECT_EQ(ball->Get<Collider>()->WorldBounds().Max(), Vector3(11.5f, 0.5f, 0));
    Clock::SetTimeScale(1);
    Step(2);
    // When time runs again the body stays at its new place instead of returning to the old one.
    EXPECT_EQ(ball->Position2D(), Vector2(11, 0));
}

TEST_F(PhysicsTest, CastsKeepTheNearestHitsInOrder) {
    Put("Far", Wall, {6, 0});
    Put("Beyond", Wall, {30, 0});
    Put("Near", Area, {3, 0});
    Put("Around", Ball, {0, 0});
    CastHit buffer[8];
    const auto names = [](std::span<CastHit> hits) {
        std::vector<std::string> found;
        for (const CastHit& hit : hits) found.push_back(hit.Target->Node().Name());
        return found;
    };
    const LayerMask all = LayerMask::Everything();
    // Starting inside a shape counts as a hit. The direction need not have length 1, and the wall
    // at 30 is beyond the distance of 10.
    EXPECT_THAT(names(Physics::CastAll({0, 0}, 0.2f, {2, 0}, 10, all, buffer)), ElementsAre("Around", "Near", "Far"));
    // The ray meets all four, but the buffer holds two, and those must be the nearest and not the
    // first found.
    EXPECT_THAT(names(Physics::CastAll({0, 0}, 0, {1, 0}, Infinity, all, std::span(buffer, 2))),
                ElementsAre("Around", "Near"));
    // A cast of no length is an overlap test: the circle spans 0.4 to 5.6 and just reaches the
    // outer two. Each distance is 0, so the order is left open.
    EXPECT_THAT(names(Physics::CastAll({3, 0}, 2.6f, {0, 1}, 0, all, buffer)),
                UnorderedElementsAre("Around", "Near", "Far"));
    // The wall's face is at 5.5 and the circle's radius is 0.5, so it travels 5. At this height it
    // passes over the other shapes.
    EXPECT_FLOAT_EQ(Physics::CastFirst({0, 3}, 0.5f, {1, 0}, 99, all).value_or(CastHit{}).Distance, 5);

    Collider* found[3];
    // The second argument is the full size, so the box spans x from 2 to 6 and leaves out the ball
    // at the origin.
    EXPECT_EQ(Physics::FindInBox({4, 0}, {4, 1}, all, found).size(), 2u);
    // All four lie inside, but the result stops at the size of the buffer.
    EXPECT_EQ(Physics::FindInCircle({0, 0}, 99, all, found).size(), 3u);
}

class InterpolationTest : public PhysicsTest {
protected:
    // At 60 a second and 60 frames a second the runner moves 1 unit a frame, while a step of 0.03
    // spans almost two frames. The member below is initialized before this body runs, so the
    // runner already exists.
    InterpolationTest() : PhysicsTest(1.0 / 60.0) {
        Runner->Get<Body>()->SetVelocity({60, 0});
        Step(5);
    }

    Ref<SceneObject> Runner = Put("Runner", Ball, {0, 0});
};

TEST_F(InterpolationTest, FramesSeeEvenMotionWhileStepsAndQueriesSeeSteppedPoses) {
    const Ref<SceneObject> rider =
        Put("Rider", R"("Body": {"_type": "Kinematic"}, "CircleCollider": {"_isTrigger": true})", {0, 4}, "Default",
            Runner);
    Runner->Add<Witness>()->OnStep = [&] {
        // Inside a step the node stands where the step before left it, hence one step less than
        // the clock.
        EXPECT_NEAR(Runner->Position().x, 60 * (Clock::Now() - StepSeconds), 1e-3);
    };
    for (int frame = 0; frame < 12; ++frame) {
        const float before = Runner->Position().x;
        Runner->SetAngle(frame % 2 == 0 ? 0.5f : 0.f);  // neither of these is a teleport
        Runner->SetLocalScale(Vector3(frame % 2 == 0 ? 1.01f : 1.f));
        Step();
        // Frames without a step of their own move just as far as the others.
        EXPECT_NEAR(Runner->Position().x - before, 1, 1e-3);
        // Queries use the stepped pose and not the smoothed one that the node shows.
        EXPECT_TRUE(IsAt({60 * Clock::FixedNow(), 0}));
        // The rider is a body too, yet it is carried along without drifting from its place under
        // the runner.
        EXPECT_EQ(rider->LocalPosition(), Vector3(0, 4, 0));
    }
}

TEST_F(InterpolationTest, ATeleportLeavesNoTrail) {
    Runner->SetPosition2D({0, 100});
    for (int frame = 0; frame < 3; ++frame) {
        Step();
        // Exactly 100 from the first frame: no frame may show a point between the old place and
        // the new one.
        EXPECT_EQ(Runner->Position().y, 100);
        EXPECT_LE(Runner->Position().x, static_cast<float>(frame + 1));
    }
}

TEST_F(InterpolationTest, AMovingBodyUnderAnotherKeepsItsOwnCourse) {
    // A child of the runner in the scene, but with a velocity of its own.
    const Ref<Body> shot = Put("Shot", R"("Body": {})", {0, 4}, "Default", Runner)->Get<Body>();
    shot->SetVelocity({0, 10});
    shot->SetAngularVelocity(90);
    Step(4);
    const float x = shot->Node().Position().x, y = shot->Node().Position().y, angle = shot->Node().Angle();
    Step(30);
    // Thirty frames are half a second, in which the runner covers 30 units and the shot none of
    // them. The shot's own motion gives 5 up and 45 degrees.
    EXPECT_NEAR(shot->Node().Position().x, x, 0.01);
    EXPECT_NEAR(shot->Node().Position().y, y + 5, 0.01);
    EXPECT_NEAR(shot->Node().Angle(), angle + 45, 0.01);
}

}  // namespace
}  // namespace engine
