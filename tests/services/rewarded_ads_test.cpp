/*
 * Checks the rewarded ads manager against an ads provider that can be told to fail its starts,
 * loads or shows. A test sets those failures, starts a session, and then follows a show through
 * its returned task, the global events and the analytics events. The failure counts have to be set
 * before the session starts, because the manager begins to start the provider and load by itself.
 */
#include "engine/canvas/pointer_router.h"
#include "engine/platform/ads.h"
#include "engine/scene/scene.h"
#include "frame/events/global_event_manager.h"
#include "services/ads/rewarded_ads_manager.h"
#include "services/analytics_fixture.h"

namespace managers {
namespace {

using namespace testing;
using Source = ads::AdsConstants::Source;
using Status = ads::AdsShower::Status;

constexpr const char* Placement = ads::AdsConstants::Rewarded_Android;

struct UnreliableAds final : engine::StandInAds {
    void Initialize(const std::string& id, bool test, Callback<> ready,
                    Callback<const engine::AdError&> failed) override {
        if (++Starts > FailingStarts) return StandInAds::Initialize(id, test, ready, failed);
        // The answer comes after this call has returned, so the callback is captured by value; the
        // reference to it may no longer hold by then.
        engine::Platform::AnswerLater([failed] { failed({"Offline", ""}); });
    }
    void Load(const std::string& placement, Callback<const std::string&> loaded,
              Callback<const std::string&, const engine::AdError&> failed) override {
        if (++Loads > FailingLoads) return StandInAds::Load(placement, loaded, failed);
        engine::Platform::AnswerLater([=] { failed(placement, {"NoFill", ""}); });
    }
    void Show(const std::string& placement, engine::AdShowListener listener) override {
        if (!FailsShows) return StandInAds::Show(placement, listener);
        engine::Platform::AnswerLater([=] { listener.Failed(placement, {"Player", ""}); });
    }

    int FailingStarts = 0, FailingLoads = 0, Starts = 0, Loads = 0;
    bool FailsShows = false;
};

class RewardedAdsTest : public support::AnalyticsFixture {
protected:
    RewardedAdsTest() { engine::Platform::Services().Ads = _provider; }
    static RewardedAdsManager& Ads() { return GameSession::GetManager<RewardedAdsManager>(); }

    std::shared_ptr<UnreliableAds> _provider = std::make_shared<UnreliableAds>();
    int _loaded = 0;
    std::vector<Status> _shown;
    // Both listeners write to the members above. Being declared after them, they are created later
    // and destroyed earlier.
    Guard _loads = events::GlobalEventManager::Listen<events::AdsPlacementLoadedEvent>([this](auto&) { ++_loaded; });
    Guard _shows = events::GlobalEventManager::Listen<events::AdsShowCompleteEvent>(
        [this](auto& event) { _shown.push_back(event.Result); });
};

TEST_F(RewardedAdsTest, TheCardCompletesOrIsSkippedWhileTheGameIsPaused) {
    StartSession();
    // Tap needs a pointer router in the scene, so one is spawned if the session brought none.
    if (!engine::Scene::FindFirst<engine::PointerRouter>()) Spawn(R"({"components": {"PointerRouter": {}}})");
    ASSERT_TRUE(RunUntil([] { return Ads().CanShowPlacement(Placement); }));
    Clock::SetTimeScale(0);

    const auto skipped = Ads().Show(Placement, Source::BuyEnergy);
    Advance(1);
    // The refused show fails at once and leaves no trace: neither the list of shown results nor
    // the analytics events below contain it.
    EXPECT_EQ(Await(Ads().Show(Placement, Source::BankGacha)), Status::Failed) << "one show at a time";
    Tap("AdCard/Skip");
    EXPECT_EQ(Await(skipped), Status::Cancelled);
    // A skipped video is not used up, so the next show needs no second load. Only the completed
    // one is replaced, which brings _loaded to 2.
    EXPECT_EQ(_provider->Loads, 1);

    EXPECT_EQ(Await(Ads().Show(Placement, Source::BankGacha)), Status::Complete);
    EXPECT_FALSE(Ads().CanShowPlacement(Placement)) << "the next video loads in a later frame";
    Step(2);
    EXPECT_FALSE(Find("AdCard"));
    EXPECT_EQ(_loaded, 2);

    _provider->FailsShows = true;
    EXPECT_EQ(Await(Ads().Show(Placement, Source::BankCrystalOffer)), Status::Failed);
    EXPECT_THAT(_shown, ElementsAre(Status::Cancelled, Status::Complete, Status::Failed));
    EXPECT_THAT(TakeEvents(),
                ElementsAre("ad_show_failed ad_id=Rewarded_Android source_id=BuyEnergy fail_reason=Cancelled",
                            "ad_show_success ad_id=Rewarded_Android source_id=BankGacha",
                            "ad_show_failed ad_id=Rewarded_Android source_id=BankCrystalOffer fail_reason=Failed"));
}

TEST_F(RewardedAdsTest, AFailedStartIsRetriedButAFailedLoadIsNot) {
    _provider->FailingStarts = 2;
    _provider->FailingLoads = 1;
    StartSession();
    // By 9.5 seconds the first start and one retry have failed. The third try, within the next 20
    // seconds, succeeds.
    Advance(9.5);
    EXPECT_EQ(_provider->Starts, 2);
    EXPECT_FALSE(Ads().IsInited());
    Advance(20);
    EXPECT_EQ(_provider->Starts, 3);
    // The one failed load is over and is not repeated by itself. Asking again returns a finished
    // task without reaching the provider, so Loads is still 1 at this point.
    EXPECT_TRUE(Ads().Load(Placement).IsDone());
    // With no video loaded the show fails before it begins, and so raises no event of either kind.
    EXPECT_EQ(Await(Ads().Show(Placement, Source::BuyEnergy)), Status::Failed);
    EXPECT_THAT(_shown, IsEmpty());
    EXPECT_THAT(TakeEvents(), IsEmpty());

    // Load joins the load that ReLoad has just begun, so the two calls cost one request and Loads
    // goes from 1 to 2.
    Await(engine::WhenAll({Ads().ReLoad(Placement), Ads().Load(Placement)}));
    EXPECT_EQ(_provider->Loads, 2);
    EXPECT_EQ(_loaded, 1);
    EXPECT_TRUE(Ads().CanShowPlacement(Placement));
}

}  // namespace
}  // namespace managers
