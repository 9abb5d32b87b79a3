// The end of a series of picks: an interstitial is asked for only once the owned skills'
// levels add up to more than three.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "di/Di.h"
#include "di/EngineBridge.h"
#include "game/Tarnwick/AdsWorld.h"
#include "support/BuddyOffer.h"
#include "support/RunScreens.h"

#include "Scripts/Infrastructure/Factories/EnemyFactory.h"
#include "Scripts/Infrastructure/Factories/PlayerFactory.h"
#include "Scripts/Infrastructure/ObjectPools/EnemyPool.h"
#include "Scripts/Infrastructure/Services/ParentService/ParentService.h"
#include "Scripts/Infrastructure/Services/Player/PlayerStatsService.h"
#include "Scripts/Infrastructure/Services/Skills/SkillChooser.h"
#include "Scripts/Infrastructure/Services/Skills/SkillHolderService.h"
#include "Scripts/Infrastructure/Services/UI/Pause/PauseButton.h"
#include "Scripts/Infrastructure/StaticData/PlayerVariants/PlayerVariant.h"
#include "Scripts/Infrastructure/StaticData/Skills/SkillData.h"

namespace SkillHolderTests {
namespace {

using Infrastructure::Services::Skills::SkillHolderService;

// Checks when the skill holder's request for an interstitial gets through, with the real holder
// resolved from a container on top of the ads fixture. The constructor binds the services, loads
// the Ranger's stats, starts the run and declines the buddy offer, so that the test begins with
// the run under way. Picks then raise the level of one skill, and each request is judged by the
// text left in the inherited event list. The list is not cleared between requests, so the counts
// add up over the test.
struct SkillHolderAd : adstest::AdsWorld {
    SkillHolderAd() {
        container.Bind<Infrastructure::Services::PlayerStatsService>().FromInstance(stats);
        container.Bind<Infrastructure::Factories::EnemyFactory>().FromInstance(enemyFactory);
        container.Bind<Infrastructure::Services::ParentService>();
        testsupport::BindRunScreens(container);
        container.Bind<Infrastructure::Services::PersistentProgressService>();
        container.Bind<Infrastructure::Services::InGameStats::InGameStatsService>();
        container.Bind<Infrastructure::Services::Skills::SkillChooser>();
        container.Bind<SkillHolderService>();
        container.Build();
        const auto& ranger = rt.resources().Load<Infrastructure::StaticData::PlayerVariant>("PlayerVariants/Ranger");
        stats.LoadStats(ranger);
        holder().SetPlayerVariant(ranger, hero.transform());
        testsupport::DeclineBuddyOffer(container, [this](int n) { Frames(n); }, adstest::kDt);
    }
    SkillHolderService& holder() { return container.Resolve<SkillHolderService>(); }
    // Picks the same skill each time, so the owned levels grow by one a call while the number of
    // owned skills stays at one.
    void Pick() { holder().AddSkill(rt.resources().Load<Infrastructure::StaticData::SkillData>("Skills/Active/ShootGun")); }
    int InterstitialsAsked() const {
        return static_cast<int>(std::count_if(events.begin(), events.end(), [](const std::string& e) {
            // With position 0, rfind matches at the start of the text alone, so whatever follows
            // the placement name does not matter.
            return e.rfind("started inter select_skill", 0) == 0;
        }));
    }

    Infrastructure::Factories::EnemyFactory enemyFactory;
    Infrastructure::Services::PlayerStatsService stats;
    // Declared after the factory and the stats it is given as instances, so it is destroyed before
    // them.
    di::Container container;
    engine::SceneObject& hero = engine::CreateObject("hero");
};

TEST_F(SkillHolderAd, AnInterstitialIsAskedForOnlyAboveThreeOwnedLevels) {
    Place();
    for (int level = 1; level <= 3; ++level) Pick();
    holder().TryShowAd();
    Frames(2);
    EXPECT_EQ(InterstitialsAsked(), 0) << "levels 3";

    // The fourth pick brings the sum from 3 to 4, the first value above the limit.
    Pick();
    holder().TryShowAd();
    Frames(2);
    EXPECT_EQ(InterstitialsAsked(), 1) << "levels 4";
}

}  // namespace
}  // namespace SkillHolderTests
