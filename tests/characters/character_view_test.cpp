/*
 * Checks how characters look: which way they face, which animation they play and how a node can
 * steer a bone of their skeleton. Skeleton, state graph and sprite animators are driven through
 * the same calls, SetState for a lasting state and SetShoot for a single attack, either with an
 * optional completion callback. The tests build small nodes from JSON, let time pass, and read the
 * result from the playhead, the graph, the sprite or the node's transform.
 */
#include "characters/base/character_flip.h"
#include "characters/base/fx/override_skeleton_bone_transform.h"
#include "characters/base/state_graph_character_animator.h"
#include "engine/animation/skeleton.h"
#include "engine/animation/state_graph.h"
#include "engine/render/sprite_renderer.h"
#include "support/engine_test.h"

namespace {

using CharacterViewTest = support::EngineTest;
using State = core::CharacterAnimationState;

TEST_F(CharacterViewTest, FlippingKeepsTheSizeAndResizingKeepsTheSide) {
    const auto node = Spawn(R"({"scale": [-2, 3]})");
    core::CharacterFlipScale flip(node);
    flip.SetDirectionRight();
    // The sign of x holds the side and its magnitude the size, so -2 becomes 2 here, and resizing
    // to 4 while facing left gives -4.
    EXPECT_EQ(node->LocalScale(), Vector3(2, 3, 1));
    flip.SetDirectionLeft();
    flip.SetScale({4, 5, 1});
    EXPECT_EQ(node->LocalScale(), Vector3(-4, 5, 1));
}

TEST_F(CharacterViewTest, ASkeletonRestartsNoStateAndReportsItsDeathOnce) {
    const auto node = Spawn(R"({"extends": "Rigs/Rifleman",
        "components": {"SkeletonCharacterAnimator": {"_skeletonAnimator": "@"}}})");
    const auto animator = node->Get<core::ICharacterAnimator>();
    // Held by reference, so the readings below show track 0 as it is at that moment.
    const engine::Playhead& body = node->Get<engine::Skeleton>()->Current(0);
    animator->SetState(State::Walk);
    Advance(0.1);
    animator->SetWalkAnimSpeed(3.f);
    animator->SetState(State::Walk);
    animator->SetShoot();
    // Asking for Walk again has not set the time back to zero, and neither has the shot.
    EXPECT_GT(body.Time, 0.1f);
    // A speed of 3 was asked for, but 2 is what the track gets.
    EXPECT_EQ(body.Speed, 2.f);

    int deaths = 0;
    animator->SetState(State::Death, engine::Unowned([&] { ++deaths; }));
    Advance(0.2);
    EXPECT_EQ(deaths, 0);
    Advance(2);
    EXPECT_EQ(deaths, 1);
}

TEST_F(CharacterViewTest, AGraphFollowsStatesOnlyWhileActiveAndAShotEndsAtItsEvent) {
    const auto node = Spawn(R"({"components": {"StateGraphCharacterAnimator": {"_animator": "@"}, "StateGraph": {
        "_animations": {"start": "Idle", "states": {"Attack": {"next": "Idle"}}, "clips": {
            "Idle": {"length": 1, "loop": true}, "Walk": {"length": 1, "loop": true},
            "Attack": {"length": 0.3, "events": {"0.2": "Fired"}}}},
        "_events": {"Fired": [{"target": "@", "call": "AnimationCompleteHandler", "argument": "Shoot"}]}}}})");
    const auto animator = node->Get<core::ICharacterAnimator>();
    const auto graph = node->Get<engine::StateGraph>();
    // The second round starts from a graph that was walking when it was switched off, so neither
    // the old state nor a request made while inactive may leak into the new life.
    for (int life = 0; life < 2; ++life) {
        node->SetActive(false);
        animator->SetState(State::Walk);
        node->SetActive(true);
        Step();
        // The request made while inactive is dropped, not kept for later, so the graph begins at
        // its start state.
        EXPECT_EQ(graph->CurrentState(), "Idle");
        animator->SetState(State::Walk);
        Step();
        EXPECT_EQ(graph->CurrentState(), "Walk");
    }

    int first = 0, second = 0;
    animator->SetShoot(engine::Unowned([&] { ++first; }));
    // The first shot is still running, so this one is ignored together with its callback.
    animator->SetShoot(engine::Unowned([&] { ++second; }));
    Advance(1);
    // The clip's event at 0.2 s calls AnimationCompleteHandler with Shoot, and that is what
    // reports the end and clears the Attack flag.
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_FALSE(graph->GetBool("Attack"));
}

TEST_F(CharacterViewTest, AGraphAnimatorWithoutItsGraphPlaysNothing) {
    const auto node = Spawn(R"({"components": {"StateGraphCharacterAnimator": {}}})");
    const auto animator = node->Get<core::StateGraphCharacterAnimator>();
    int completions = 0;
    animator->SetState(State::Walk, engine::Unowned([&] { ++completions; }));
    animator->SetShoot(engine::Unowned([&] { ++completions; }));
    animator->AnimationCompleteHandler("Shoot");
    // Without a graph nothing has started, so even a direct call of the handler has nothing to
    // report.
    EXPECT_EQ(completions, 0);
}

TEST_F(CharacterViewTest, ASpriteCharacterWalksOnAfterItsAttack) {
    const auto node = Spawn(R"({"components": {"SpriteRenderer": {}, "SpriteCharacterAnimator": {
        "_spriteRenderer": "@", "_animationNames": {"Walk": "Go", "Attack": "Bite"}, "_animations": [
            {"Name": "Go", "FrameDuration": 0.1, "Loop": true, "Sprites": ["Art/Battle/Digits/1"]},
            {"Name": "Bite", "FrameDuration": 0.1, "Sprites": ["Art/Battle/Digits/2"]}]}}})");
    const auto renderer = node->Get<engine::SpriteRenderer>();
    // No state has been set yet: the walk, mapped to the clip Go, is already showing after the
    // spawn.
    const auto walking = renderer->Sprite();
    node->Get<core::ICharacterAnimator>()->SetShoot();
    EXPECT_NE(renderer->Sprite(), walking);
    // Bite is a single frame of 0.1 s without a loop, so it is long over by now.
    Advance(0.3);
    EXPECT_EQ(renderer->Sprite(), walking);
}

TEST_F(CharacterViewTest, ANodeOverridesItsBoneUntilItIsDisabled) {
    const auto rig = Spawn(R"({"extends": "Rigs/Rifleman", "scale": [-1, 1], "children": {
        "Handle": {"components": {"OverrideSkeletonBoneTransform":
            {"_skeletonRenderer": "@", "_boneName": "Head", "_resetOnEnable": true}}},
        "Stray": {"components": {"OverrideSkeletonBoneTransform": {"_skeletonRenderer": "@", "_boneName": "Tail"}}}}})");
    EXPECT_EQ(TakeErrors("Bone not found: Tail"), 1);
    const auto handle = rig->Find("Handle"), head = rig->Find("Figure/Body/Head");
    // With _resetOnEnable the handle jumps to its bone first, so taking over does not make the
    // head jump. The rig is mirrored, which puts the conversion between world and bone space to
    // the test as well.
    EXPECT_NEAR(engine::Length(handle->Position() - head->Position()), 0.f, 1e-4f);

    handle->SetPosition({2, 3, 0});
    handle->SetAngle(30.f);
    Advance(0.2);
    EXPECT_NEAR(engine::Length(head->Position() - Vector3(2, 3, 0)), 0.f, 1e-3f);
    EXPECT_NEAR(head->Angle(), 30.f, 0.1f);

    handle->SetActive(false);
    handle->SetPosition({9, 9, 0});
    Step();
    // The head was last held at x = 2; had it still followed the handle, it would be at 9.
    EXPECT_LT(head->Position().x, 3.f);
}

}  // namespace
