// A run of the default hero played from the game scene with a scripted pick: the hero fights,
// collects the crystals of the dead, levels up several times in the first minutes, each level
// stops the run until the first card is clicked, and each pick adds or levels a skill.
#include <gtest/gtest.h>

#include "engine/ui/Ui.h"
#include "game/Scripts/LevelUpWorld.h"

namespace LevelUpTests {
namespace {

using LevelUpRun = LevelUpWorld;

TEST_F(LevelUpRun, TheHeroLevelsUpSeveralTimesInTheFirstMinutesPickingTheFirstCardEachTime) {
    StartRun();
    HeroTakesNoDamage();
    const double start = engine::Time::Now();
    int picks = 0;
    // Three picks show the series; playing the rest of the three minutes adds nothing.
    while (engine::Time::Now() - start < 180.0 && !(picks >= 3 && !Panel().isShown())) {
        Frames(1);
        if (!Panel().isShown() || !Card(LevelUpCard(1)).button()->IsInteractable()) continue;
        // The run stands still until the pick.
        ASSERT_FLOAT_EQ(engine::Time::Scale(), 0.f);
        const double stoppedAt = engine::Time::Now();
        const int kills = Get<S::InGameStats::InGameStatsService>().EnemyDeathCount;
        Frames(25);
        EXPECT_DOUBLE_EQ(engine::Time::Now(), stoppedAt);
        EXPECT_EQ(Get<S::InGameStats::InGameStatsService>().EnemyDeathCount, kills);

        const int levels = OwnedLevels();
        const int realLevel = Xp().RealLevel.Value();
        ASSERT_TRUE(engine::ui::ClickByPath(LevelUpCard(1)));
        ++picks;
        EXPECT_EQ(OwnedLevels(), levels + 1) << "each pick adds a skill or a level";
        // Either the next queued pick or the end of the series, when time runs again.
        if (Queue().estimateUpgrades() > 0)
            EXPECT_EQ(Xp().RealLevel.Value(), realLevel + 1);
        else {
            PressJoystick();  // tap-to-resume
            EXPECT_FLOAT_EQ(engine::Time::Scale(), 1.f);
        }
    }
    EXPECT_GE(picks, 3) << "levels in the first three minutes";
    EXPECT_EQ(picks, Xp().VisualLevel.Value() - 1) << "one pick per level reached";
}

}  // namespace
}  // namespace LevelUpTests
