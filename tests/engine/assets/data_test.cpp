/*
 * Takes data through two routes and checks what comes out. Templates given as JSON to
 * Assets::Provide are resolved by Assets::Template and turned into live objects by Instantiate,
 * while plain records go through ReadStoredJson and come back from ToStoredJson. The small types
 * at the top supply the kinds of field these routes must handle, and the registration macros let
 * the JSON name them. Failures on either route are expected as DataError.
 */
#include "engine/assets/load_asset.h"
#include "engine/bare_world.h"
#include "engine/core/callback_list.h"
#include "engine/core/curve.h"
#include "engine/core/guard.h"
#include "engine/core/register.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;
using Data = BareWorldTest;

// The values are neither consecutive nor counted from zero, so a stored 7 can be read as Gold by
// value but not by position.
enum class Metal { Tin = 2, Gold = 7 };
ENGINE_ENUM(Metal, Tin, Gold)

struct Prize {
    // Makes Prize polymorphic, so the real type behind a Prize pointer can be found at run time.
    virtual ~Prize() = default;
    int Count = 1;
    ENGINE_RECORD(Prize, Count)
};
// In stored text its own Kind comes before the inherited Count.
struct Medal final : Prize {
    Metal Kind = Metal::Tin;
    ENGINE_FIELDS(Medal, Prize, Kind)
};
struct Purse {
    float Weight = 0.1f;
    OrderedMap<Metal, int> Coins;
    std::vector<std::shared_ptr<Prize>> Prizes;
    // When empty it is left out of the stored text altogether, whereas an empty Prizes is still
    // written as [].
    std::optional<int> Lock;
    ENGINE_RECORD(Purse, Weight, Coins, Prizes, Lock)
};

struct Barrel final : Object {
    Ref<SceneObject> Muzzle;
    ENGINE_FIELDS(Barrel, Object, Muzzle)
};
struct Launcher final : Component {
    void Load(int rounds) { Rounds = rounds; }
    // Keeps the value Rounds had at creation, which shows whether the data was applied before this
    // call. A remaining -1 means the call never came.
    void OnCreated() override { RoundsWhenCreated = Rounds; }

    int Rounds = 0, RoundsWhenCreated = -1;
    Curve Recoil;
    Owned<Barrel> Gun;
    Ref<Launcher> Next;
    std::shared_ptr<const Prize> Loot;
    AssetKey Later;
    CallbackList Reload;
    ENGINE_FIELDS(Launcher, Component, Rounds, Recoil, Gun, Next, Loot, Later, Reload)
};
// The explicit name is what a stored $type carries, as in "Tests.Medal, Holdout", while templates
// here say plain Medal.
ENGINE_REGISTER(Prize, "Tests.Prize")
ENGINE_REGISTER(Medal, "Tests.Medal")
ENGINE_REGISTER(Barrel)
ENGINE_REGISTER(Launcher)
ENGINE_OPERATION(Launcher, Load)

TEST_F(Data, TemplatesExtendNestAndCloneWithTheirInnerReferences) {
    Assets::Provide("Gold", R"({"$type": "Medal", "Kind": "Gold"})");
    // A leading @ names a node inside the template and a lone @ the node itself. Without it the
    // text is an asset key, so Next refers to the Base template as a whole, which is allowed even
    // from within Base.
    Assets::Provide("Base", R"({"children": {"Tip": {"position": [1, 0]}, "Spare": {}}, "components": {"Launcher": {
        "Rounds": 3, "Recoil": [[0, 0], [2, 4]], "Gun": {"Muzzle": "@Tip"}, "Next": "Base", "Loot": "Gold",
        "Reload": [{"target": "@", "call": "Load", "argument": 9}]}}})");
    // A null removes an inherited child, and named fields override while the rest stay inherited.
    // Left refers to @Right before Right has been read, so references cannot be settled in reading
    // order.
    Assets::Provide("Tower", R"({"children": {
        "Left": {"extends": "Base", "children": {"Spare": null}, "components": {"Launcher": {"Rounds": 5, "Next": "@Right"}}},
        "Right": {"extends": "Base"}}})");

    const auto original = Assets::Template("Tower")->Find("Left")->Get<Launcher>();
    const auto tower = Instantiate(Assets::Template("Tower"));
    const auto left = tower->Find("Left")->Get<Launcher>(), right = tower->Find("Right")->Get<Launcher>();
    EXPECT_EQ(original->RoundsWhenCreated, -1);
    // The override 5 must win over the inherited 3 before OnCreated runs.
    EXPECT_EQ(left->RoundsWhenCreated, 5);
    // The keys are (0, 0) and (2, 4), so the straight line between them gives 0.5 * 2 = 1.
    EXPECT_FLOAT_EQ(left->Recoil.Evaluate(0.5f), 1.f);
    EXPECT_FALSE(tower->Find("Left/Spare"));
    EXPECT_EQ(left->Gun->Muzzle, tower->Find("Left/Tip"));
    EXPECT_EQ(left->Next, right);
    EXPECT_TRUE(right->Next->Node().IsTemplate());
    EXPECT_EQ(left->Loot, LoadAsset<Medal>("Gold"));

    // References inside the copied node move to the copy, and those leading out of it stay. The
    // copy's Muzzle is therefore its own Tip at (1, 0) + (0, 4), Next is still right, and Reload
    // loads 9 into the copy while left keeps 5.
    const auto copy = Instantiate(left, {.Position = Vector3(0, 4, 0)});
    copy->Reload.Invoke();
    EXPECT_EQ(copy->Gun->Muzzle->Position(), Vector3(1, 4, 0));
    EXPECT_EQ(copy->Next, right);
    EXPECT_EQ(copy->Rounds, 9);
    EXPECT_EQ(left->Rounds, 5);
}

TEST_F(Data, BrokenContentNamesTheFileAndThePlace) {
    const std::pair<std::string, std::string> cases[] = {
        {R"({"components": {"Launcher": {"Round": 1}}})", "/components/Launcher/Round: Launcher has no such field"},
        {R"({"components": {"Lancer": {}}})", "/components/Lancer: no type"},
        {R"({"children": {"A": {"postion": 1}}})", "/children/A/postion"},
        {R"({"components": {"Launcher": {"Rounds": 1.5}}})", "Rounds: expected a whole number"},
        {R"({"components": {"Launcher": {"Gun": {"Muzzle": "@Tip"}}}})", "Gun/Muzzle: there is no node"},
        {R"({"components": {"Launcher": {"Next": "@A"}}, "children": {"A": {}}})", "has no Launcher"},
        {R"({"components": {"Launcher": {"Later": "Nowhere"}}})", "Later: there is no asset"},
        {R"({"components": {"Launcher": {"Loot": {"$type": "Medal", "Kind": "Lead"}}}})", "Loot/Kind"},
        {R"({"components": {"Launcher": {"Reload": [{"target": "@", "call": "Fire"}]}}})", "no operation"},
        {R"({"children": {"A": {"extends": "Bad"}}})", "extends itself"},
    };
    for (const auto& [json, complaint] : cases) {
        // The same key is provided again each round, so a failed load must not leave a result that
        // hides the next text.
        Assets::Provide("Bad", json);
        EXPECT_THAT([] { Assets::Template("Bad"); },
                    ThrowsMessage<DataError>(AllOf(HasSubstr("Bad.json: "), HasSubstr(complaint))));
    }
}

TEST_F(Data, BothSpellingsOfTheEffectsFolderAreOneAsset) {
    Assets::Provide("Core/FX/Spark", "{}");
    EXPECT_EQ(Assets::Template("Core/Fx/Spark"), Assets::Template("Core/FX/Spark"));
}

TEST_F(Data, StoredFormKeepsOrderTagsOnlySubclassesAndIgnoresUnknownKeys) {
    // Gold stands before Tin although its value is larger, so the map must keep the order of
    // insertion. The plain Prize has no $type because it is the declared element type.
    const std::string stored = R"({"Weight":0.1,"Coins":{"Gold":1,"Tin":2},)"
                               R"("Prizes":[{"Count":4},{"$type":"Tests.Medal, Holdout","Kind":7,"Count":1}]})";
    // The three bytes in front are the UTF-8 byte order mark, which the parser has to skip.
    Json json = Json::Parse("\xEF\xBB\xBF" + stored);
    json.Set("Forgotten", 1);
    Purse purse;
    ReadStoredJson(purse, json);
    EXPECT_EQ(ToStoredJson(purse).Dump(), stored);
}

/// Commas for decimals and dots between thousands, as a player's machine may have.
struct CommaDecimals final : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // The character code 3, not the digit, asks for groups of three, so 1000000 would print as
    // 1.000.000.
    std::string do_grouping() const override { return "\3"; }
};

TEST_F(Data, NumbersIgnoreTheLocale) {
    const std::locale before = std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
    // The global locale is shared by the whole process, so it must be put back even when reading
    // throws.
    const Guard restore([&] { std::locale::global(before); });
    Purse purse;
    ReadStoredJson(purse, Json::Parse(R"({"Weight": 1234.5, "Coins": {"Gold": 1000000}})"));
    EXPECT_EQ(purse.Weight, 1234.5f);
    EXPECT_EQ(ToStoredJson(purse).Dump(), R"({"Weight":1234.5,"Coins":{"Gold":1000000},"Prizes":[]})");
}

TEST_F(Data, SenselessStoredFilesFailCleanly) {
    // Besides broken syntax and wrong shapes there are numbers out of range: 1e99 exceeds a float
    // and 3000000000 exceeds the int limit of 2147483647. The long run of brackets must end in an
    // error instead of exhausting the stack.
    const std::string cases[] = {"",
                                 "{",
                                 "[]",
                                 R"({"Weight": 1e99})",
                                 R"({"Lock": 3000000000})",
                                 R"({"Coins": []})",
                                 R"({"Prizes": [{"$type": "Launcher"}]})",
                                 R"({"Prizes": ["Gold"]})",
                                 std::string(100000, '[')};
    for (const std::string& text : cases) {
        Purse purse;
        EXPECT_THROW(ReadStoredJson(purse, Json::Parse(text)), DataError) << text.substr(0, 40);
    }
}

}  // namespace
}  // namespace engine
