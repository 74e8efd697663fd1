/*
 * Loads bubble settings from a main JSON table and a further one, then checks which text each hero
 * gets. A lookup tries the first variant that lists the hero, then the entry's default, and then
 * the further table.
 */
#include "engine/assets/assets.h"
#include "frame/configs/hero_bubble_manager.h"
#include "support/engine_test.h"

namespace {

using configs::HeroBubbleType;
using configs::HeroId;

using HeroBubbles = support::EngineTest;

TEST_F(HeroBubbles, AHerosFirstVariantComesBeforeTheDefaultAndThatBeforeAFurtherTable) {
    // The second "hello" is reported by its index and dropped, so "repeated" is never returned.
    // "quiet" has neither default nor variants, which lets the further table answer.
    engine::Assets::Provide("Configs/HeroBubbleConfig", R"({"$type": "HeroBubblesConfig", "_bubbles": [
        {"ID": "hello", "Default": {"TextIds": ["anyone"]}, "Items": [
            {"Heroes": ["Rifleman", "Shotgun"], "BubbleType": "Bubble3", "TextIds": ["first"]},
            {"Heroes": ["Shotgun"], "TextIds": ["second"]}]},
        {"ID": "hello", "Default": {"TextIds": ["repeated"]}},
        {"ID": "quiet"}]})");
    engine::Assets::Provide("Further", R"({"$type": "HeroBubblesConfig", "_bubbles": [
        {"ID": "hello", "Default": {"TextIds": ["unheard"]}},
        {"ID": "quiet", "Default": {"TextIds": ["further"]}}]})");
    const auto bubbles = Make<configs::HeroBubbleManager>();
    Await(bubbles->Initialize({"Further"}));

    EXPECT_EQ(TakeErrors("Bubble settings #1 has duplicate ID!"), 1);
    EXPECT_EQ(bubbles->Get("hello", HeroId::Shotgun).TextId, "first");
    EXPECT_EQ(bubbles->Get("hello", HeroId::Shotgun).Type, HeroBubbleType::Bubble3);
    EXPECT_EQ(bubbles->Get("hello", HeroId::Sniper).TextId, "anyone");
    EXPECT_EQ(bubbles->Get("quiet", HeroId::Sniper).TextId, "further");
    // An unknown ID gives an empty text instead of an error.
    EXPECT_EQ(bubbles->Get("unknown", HeroId::Sniper).TextId, "");
}

}  // namespace
