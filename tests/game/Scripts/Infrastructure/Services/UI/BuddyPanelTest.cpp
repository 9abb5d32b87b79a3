// The buddy offer: which buddies its cards show by the trophy road's reached progress, the
// greyed teaser, the cards left hidden when buddies are few, and the decline on real time.
#include <string>
#include <vector>

#include "game/Scripts/Player/HeroWorld.h"
#include "game/Tarnwick/AdsWorld.h"

#include "engine/ui/Ui.h"

#include "Scripts/Buddies/BuddyCommon.h"
#include "Scripts/AdHelper.h"
#include "Scripts/Infrastructure/Services/UI/BuddyPanel/BuddyPanelService.h"
#include "Scripts/Infrastructure/Services/UI/BuddyPanel/PanelBuddy.h"
#include "Scripts/Infrastructure/StaticData/Skills/SkillData.h"
#include "Scripts/Infrastructure/StaticData/TrophyRoad/TrophyConstructor.h"

namespace HeroTests {
namespace {

using Infrastructure::Services::BuddyPanel::BuddyPanelService;
using Infrastructure::StaticData::SkillData;
using Infrastructure::StaticData::SkillType;
using Infrastructure::StaticData::TrophyConstructor;
using Infrastructure::StaticData::TrophyType;

// Checks the two steps behind the offer apart from any panel: GetLockedBuddies picks the buddies
// whose mark lies above the reached progress, and DealCards spreads all buddies over two free
// cards and one teaser.
TEST(BuddyDeal, BuddiesAboveTheReachedProgressAreTheTeaserTheRestAreFree) {
    SkillData a, b, c, skill;
    for (SkillData* d : {&a, &b, &c}) d->SkillType = SkillType::Buddy;
    skill.SkillType = SkillType::Passive;
    TrophyConstructor road;
    // Appends an entry to the road and fills it in place. The entry keeps a pointer to the
    // caller's data, so the results below can be compared by address.
    auto add = [&](SkillData& data, int percentage) {
        road.AddNew();
        road.TrophyEntities.back().TrophyType = TrophyType::Skill;
        road.TrophyEntities.back().SkillData.asset = &data;
        road.TrophyEntities.back().Percentage = percentage;
    };
    add(a, 100);
    add(b, 300);
    add(c, 500);
    add(skill, 400);  // a skill, not a buddy: never a teaser
    const std::vector<const SkillData*> all{&a, &b, &c};

    // With 250 reached, a at 100 is behind, while b at 300 and c at 500 are ahead. The entry at
    // 400 is ahead too, but its type is Passive, so it is left out.
    const auto locked = road.GetLockedBuddies(250.f);
    EXPECT_EQ(locked, (std::vector<const SkillData*>{&b, &c}));
    // Taking b and c away from all three leaves a alone for the free cards. The teaser is b, the
    // nearer of the two locked buddies.
    const BuddyPanelService::Deal deal = BuddyPanelService::DealCards(all, locked);
    EXPECT_EQ(deal.free[0], &a);
    EXPECT_EQ(deal.free[1], nullptr) << "one free buddy: the second free card stays hidden";
    EXPECT_EQ(deal.locked, &b);

    // A mark equal to the reached progress is reached.
    EXPECT_EQ(road.GetLockedBuddies(300.f), (std::vector<const SkillData*>{&c}));
    // At 300 the mark of b counts as reached, so b moves from the teaser to the second free card
    // and c takes its place as the teaser.
    const BuddyPanelService::Deal atMark = BuddyPanelService::DealCards(all, road.GetLockedBuddies(300.f));
    EXPECT_EQ(atMark.free[0], &a);
    EXPECT_EQ(atMark.free[1], &b);
    EXPECT_EQ(atMark.locked, &c);

    // Everything reached: no teaser.
    const BuddyPanelService::Deal allFree = BuddyPanelService::DealCards(all, road.GetLockedBuddies(1000.f));
    // Three free buddies now compete for two cards, so the test asks that the second card is
    // filled and not by whom.
    EXPECT_NE(allFree.free[1], nullptr);
    EXPECT_EQ(allFree.locked, nullptr);
}

class BuddyOffer : public HeroWorld {
protected:
    BuddyPanelService& Panel() { return Get<BuddyPanelService>(); }
    engine::ui::Button* Decline() {
        return Panel().noThanks()->object().GetComponentInChildren<engine::ui::Button>(true);
    }
};

TEST_F(BuddyOffer, TwoBuddiesToTakeOneTeaserFromTheShippedRoadAndTheDeclineWaitsOnRealTime) {
    StartRun();
    // Game time stands still from here on, so the fade, the callback and the switching off below
    // can come about on real time alone.
    engine::Time::SetScale(0.f);
    int completed = 0;
    // The callback counts its calls, which lets the test tell an offer closed once from one closed
    // early or twice.
    Panel().Show([&] { ++completed; });
    ASSERT_EQ(Panel().cards().size(), 3u);
    for (int i = 0; i < 2; ++i) {
        auto* card = Panel().cards()[static_cast<size_t>(i)].get();
        ASSERT_TRUE(card->object().activeSelf()) << i;
        ASSERT_NE(card->skillData(), nullptr);
        EXPECT_EQ(card->skillData()->SkillType, SkillType::Buddy);
        EXPECT_TRUE(card->button()->interactable());
        EXPECT_FALSE(card->locked());
    }
    // The two free cards must not offer the same buddy.
    EXPECT_NE(Panel().cards()[0]->skillData(), Panel().cards()[1]->skillData());
    // A fresh save has reached nothing: both buddies on the road are ahead, one of them teased.
    auto* teaser = Panel().cards()[2].get();
    ASSERT_TRUE(teaser->object().activeSelf());
    ASSERT_NE(teaser->skillData(), nullptr);
    const std::string locked = teaser->skillData()->SkillPrefab;
    EXPECT_TRUE(locked == "Buddies/ShieldBuddy" || locked == "Buddies/SphereDroid") << locked;
    EXPECT_TRUE(teaser->locked());
    EXPECT_FALSE(teaser->button()->interactable());
    // The teaser must not repeat a buddy that can be taken from the free cards.
    for (int i = 0; i < 2; ++i) EXPECT_NE(Panel().cards()[static_cast<size_t>(i)]->skillData(), teaser->skillData());

    ASSERT_NE(Decline(), nullptr);
    // At 1.9 s the decline is still transparent and cannot be pressed. By 2.7 s it takes presses
    // and has reached its resting alpha of 0.7, which is not full opacity.
    Seconds(1.9);
    EXPECT_FALSE(Decline()->interactable());
    EXPECT_NEAR(Panel().noThanks()->color().a, 0.f, 1e-3f);
    Seconds(0.8);
    EXPECT_TRUE(Decline()->interactable());
    EXPECT_NEAR(Panel().noThanks()->color().a, 0.7f, 1e-3f);

    Decline()->onClick().Invoke();
    EXPECT_EQ(completed, 0);
    // The completion callback comes between 0.26 s and 0.32 s after the press, not within the
    // press itself.
    Seconds(0.26);
    EXPECT_EQ(completed, 0);
    Seconds(0.06);
    EXPECT_EQ(completed, 1);
    // This brings the time since the press to 0.26 + 0.06 + 2.6 = 2.92 s, just short of the
    // switch-off; the next 0.2 s passes it. The callback must not run again on the way.
    Seconds(2.6);
    EXPECT_TRUE(Panel().object().activeSelf());
    Seconds(0.2);
    EXPECT_FALSE(Panel().object().activeSelf()) << "switched off 3 s after the decline";
    EXPECT_EQ(completed, 1);
}

// The offer on the simulated mediation SDK, placed only when a test wants videos to be ready.
class BuddyOfferForVideos : public BuddyOffer {
protected:
    sdk::Mediation sim{rt, adstest::QuickSimulation()};
    sdk::ConnectivityCheck connectivity{rt.mainThread()};
    sdk::DeviceInfo device;
    std::vector<std::string> started;

    // Can be called in the middle of a test, so that the same open offer is seen first without
    // videos and then with them.
    void PlaceAds() {
        auto& ads = adstest::PlaceManager(sim, device, connectivity);
        ads.OnAdStarted.Subscribe([this](const Pelmark::AdInfo& i) { started.push_back(i.Placement); });
        Frames(5);
        ASSERT_TRUE(Pelmark::AdsManager::Ready());
        Pelmark::AdsManager::CancelAllAds(true, true);  // as the loader does: no interstitial of its own accord
    }
    // Counts the buddy components in the scene. The tests expect none until a video has been
    // watched.
    int BuddiesBesideTheHero() {
        std::vector<::Buddies::BuddyCommon*> all;
        rt.scene().FindAll(all);
        return static_cast<int>(all.size());
    }
};

TEST_F(BuddyOfferForVideos, TheCardsWaitForAVideoAndTheBuddyJoinsOnlyWhenOneIsWatchedToTheEnd) {
    StartRun();
    engine::Time::SetScale(0.f);
    int completed = 0;
    Panel().Show([&] { ++completed; });
    Frames(5);
    // Guards the premise of the first half: without PlaceAds no video can be shown, so the cards
    // have to be waiting.
    ASSERT_FALSE(AdHelper::CanShowAd());
    for (int i = 0; i < 2; ++i) {
        auto* card = Panel().cards()[static_cast<size_t>(i)].get();
        EXPECT_TRUE(card->waitingForAd()) << i;
        EXPECT_EQ(card->description(), "") << "no description while no video is ready";
    }

    PlaceAds();
    auto* card = Panel().cards()[0].get();
    for (int i = 0; i < 2; ++i) {
        auto* each = Panel().cards()[static_cast<size_t>(i)].get();
        // The panel is not shown again after PlaceAds, so the open cards must notice by themselves
        // that videos are ready and fill in their descriptions.
        EXPECT_FALSE(each->waitingForAd()) << i;
        EXPECT_EQ(each->description(), each->skillData()->Description);
    }

    // Closed before its end: no buddy, the offer stays open for another answer.
    sim.ScriptShow(sdk::AdFormat::Rewarded, sdk::ShowOutcome::CloseEarly());
    card->button()->onClick().Invoke();
    // The press did start a video under the buddy placement, so the missing buddy below is due to
    // the early close.
    EXPECT_EQ(started, (std::vector<std::string>{AdHelper::ChooseBuddy}));
    Seconds(2);
    EXPECT_EQ(BuddiesBesideTheHero(), 0);
    EXPECT_EQ(completed, 0);
    EXPECT_TRUE(card->button()->interactable());

    // The same card is pressed again with no outcome scripted, and this time the video runs to its
    // end.
    card->button()->onClick().Invoke();
    EXPECT_EQ(BuddiesBesideTheHero(), 0) << "not before the video ends";
    Seconds(1.5);
    ASSERT_EQ(BuddiesBesideTheHero(), 1);
    std::vector<::Buddies::BuddyCommon*> taken;
    rt.scene().FindAll(taken);
    // The object in the scene carries the bare name, while SkillPrefab holds the path, as in
    // "Buddies/SphereDroid", so the folder is put in front before comparing.
    EXPECT_EQ("Buddies/" + taken[0]->object().name(), card->skillData()->SkillPrefab) << "the card's buddy";
    EXPECT_EQ(completed, 1) << "the offer closed on the watched video";
    EXPECT_FALSE(card->button()->interactable());
}

}  // namespace
}  // namespace HeroTests
