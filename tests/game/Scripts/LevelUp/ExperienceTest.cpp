// Experience during a run: the carry-over into the next level against targets that triple, the
// debug key Q, and pending experience dropped when collection is switched off or on.
#include <gtest/gtest.h>

#include <vector>

#include "game/Scripts/LevelUpWorld.h"

namespace LevelUpTests {
namespace {

struct ExperienceRun : LevelUpWorld {
    void SetUp() override {
        LevelUpWorld::SetUp();
        StartRun();
    }
    // A fresh record with nothing queued, the run going.
    void Fresh() {
        Get<S::InGameStats::InGameStatsService>().CustomReset();
        // Clears levels left by the previous case, whose series may still be open.
        Queue().Disable();
        // An opened series stops time, so the scale has to be put back by hand.
        engine::Time::SetScale(1.f);
    }
};

TEST_F(ExperienceRun, EachLevelTakesThreeTimesTheLastAndTheRestCarriesOver) {
    struct Case {
        std::vector<float> amounts;
        int levels;
        float experience;
        float target;
    };
    for (const Case& c : {Case{{150.f, 100.f}, 1, 50.f, 600.f},
                          Case{{1000.f}, 2, 200.f, 1800.f},
                          Case{{200.f}, 1, 0.f, 600.f},
                          Case{{199.5f}, 0, 199.5f, 200.f},
                          Case{{100.f, 100.f, 600.f}, 2, 0.f, 1800.f},
                          Case{{2600.f}, 3, 0.f, 5400.f}}) {
        Fresh();
        for (float amount : c.amounts) {
            Experience().Add(amount);
            // One frame per amount, so the amounts are applied one after another and not as a
            // single sum.
            Frames(1);
        }
        EXPECT_EQ(Xp().VisualLevel.Value(), 1 + c.levels) << c.amounts.front();
        EXPECT_FLOAT_EQ(Xp().Experience.Value(), c.experience) << c.amounts.front();
        EXPECT_FLOAT_EQ(Xp().TargetExperience, c.target) << c.amounts.front();
        EXPECT_EQ(Queue().estimateUpgrades(), c.levels) << "each level is handed to the queue";
    }
}

// Add only collects; the sum reaches the record in the next frame. That has to work at time scale
// 0 as well, because an open pick stops time.
TEST_F(ExperienceRun, CollectedExperienceWaitsForTheNextFrameAndIsAppliedWhileTimeIsStopped) {
    Experience().Add(50.f);
    EXPECT_FLOAT_EQ(Xp().Experience.Value(), 0.f);
    EXPECT_FLOAT_EQ(Experience().amountToAdd(), 50.f);
    engine::Time::SetScale(0.f);
    Frames(1);
    EXPECT_FLOAT_EQ(Xp().Experience.Value(), 50.f);
    EXPECT_FLOAT_EQ(Experience().amountToAdd(), 0.f);
}

// On a fresh record the key adds 200, exactly the first target, so one level is gained and nothing
// is left over.
TEST_F(ExperienceRun, TheQKeyAddsOneWholeCurrentTarget) {
    Press(engine::Key::Q);
    EXPECT_EQ(Xp().VisualLevel.Value(), 2);
    EXPECT_FLOAT_EQ(Xp().Experience.Value(), 0.f);
    EXPECT_FLOAT_EQ(Xp().TargetExperience, 600.f);

    Fresh();
    Experience().Add(150.f);
    Frames(1);
    Press(engine::Key::Q);  // 150 + 200: one level, 150 carried over
    EXPECT_EQ(Xp().VisualLevel.Value(), 2);
    EXPECT_FLOAT_EQ(Xp().Experience.Value(), 150.f);
}

TEST_F(ExperienceRun, PendingExperienceIsDroppedBySwitchingOffAndOn) {
    Experience().Add(500.f);
    Experience().Disable();
    Frames(2);
    EXPECT_FLOAT_EQ(Xp().Experience.Value(), 0.f);
    EXPECT_EQ(Xp().VisualLevel.Value(), 1);

    Experience().Add(300.f);  // collected while off: pending until switched on
    Frames(1);
    EXPECT_FLOAT_EQ(Experience().amountToAdd(), 300.f);
    Press(engine::Key::Q);
    EXPECT_EQ(Xp().VisualLevel.Value(), 1) << "the debug key is off with the rest";

    // Enabling must drop the pending 300 but keep the 120 already on record: 120 plus 30 gives
    // 150. Had the 300 survived, the total of 450 would have passed the first target.
    Xp().Experience = 120.f;
    Experience().Enable();
    EXPECT_FLOAT_EQ(Experience().amountToAdd(), 0.f);
    Experience().Add(30.f);
    Frames(2);
    EXPECT_FLOAT_EQ(Xp().Experience.Value(), 150.f) << "collection goes on from the record";
}

}  // namespace
}  // namespace LevelUpTests
