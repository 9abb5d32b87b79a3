// The level timer: the bar's share and the trophy points over a run, the boss's arrival 600 s of
// game time after the start whatever the pauses, and exactly one win when the boss dies.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Ui.h"
#include "game/Scripts/Boss/BossWorld.h"
#include "Scripts/Boss/BossAbilities.h"
#include "Scripts/Ecs/Flags/Flags.h"
#include "Scripts/Infrastructure/Services/InGameStats/InGameStatsService.h"
#include "Scripts/Infrastructure/Services/Spaceship/SpaceshipService.h"
#include "Scripts/Infrastructure/StateMachine/States/GameState.h"
#include "Scripts/Infrastructure/StateMachine/States/LooseState.h"
#include "Scripts/Infrastructure/StateMachine/States/WinState.h"

namespace BossTests {
namespace {

using Infrastructure::Services::Progress::ProgressService;
using namespace Infrastructure::StateMachine::States;

TEST(ProgressFormulaTest, TheTimerFillsNinetyFivePercentAndEachChapterIsWorthAHundredPoints) {
    struct Case {
        double elapsed;
        int chapter;
        float progress;
        float points;
    };
    for (const Case c : {Case{0, 0, 0.f, 0.f}, Case{300, 0, 0.475f, 47.5f}, Case{60, 1, 0.095f, 109.5f},
                         Case{450, 3, 0.7125f, 371.25f}, Case{600, 2, 0.95f, 295.f}, Case{900, 2, 0.95f, 295.f},
                         Case{-5, 4, 0.f, 400.f}}) {
        // Any start: only the time since it counts.
        for (const double start : {0.0, 1234.5}) {
            const float p = ProgressService::TimerProgress(start, start + 600.0, start + c.elapsed);
            EXPECT_NEAR(p, c.progress, 1e-4f) << c.elapsed << " from " << start;
            EXPECT_NEAR(ProgressService::TrophyPoints(p, c.chapter), c.points, 1e-2f) << c.elapsed;
        }
    }
}

class LevelTimer : public BossWorld {
protected:
    static constexpr float kDt = 0.1f;  // five physics steps a frame: a long run in few frames

    void SetUp() override { OpenGame(); }
    std::string ChapterText() { return Label("ChapterBar/Chapter"); }
    std::string Label(const char* path) {
        engine::Transform* t = Progress().transform().Find(path);
        return t != nullptr ? t->object().GetComponent<engine::ui::Label>()->text() : "(none)";
    }
    float Fill(const char* path) {
        return Progress().transform().Find(path)->object().GetComponent<engine::ui::Image>()->fillAmount();
    }
    float Trophies() { return Saved().TrophyRoadProgress.Progress; }
    // Entering the win state puts the ship back at the top of its descent.
    float ShipHeight() {
        return Get<Infrastructure::Services::Spaceship::SpaceshipService>().ship()->transform().position().y;
    }
    void At(double sinceStart) { RunTo(runStart + sinceStart, kDt); }
    // To the boss's arrival: 600 s, then 2 + 0.15 + 1 s of the "BOSS" mark.
    void ToTheBoss() {
        At(603.2);
        ASSERT_NE(TheBoss(), nullptr);
    }
};

TEST_F(LevelTimer, ARunShowsItsChapterLevelOneAndEmptyBarsFromTheStart) {
    Saved().GameStats.CurrentLevel = 4;
    Progress().CustomReset();
    StartRun();
    EXPECT_EQ(ChapterText(), "Chapter 5");
    EXPECT_EQ(Label("LevelBar/Level"), "Level 1");
    EXPECT_EQ(Fill("LevelBar/Fill"), 0.f);
    auto& stats = Get<Infrastructure::Services::InGameStats::InGameStatsService>().ExperienceStats;
    stats.Experience = 50.f;
    EXPECT_FLOAT_EQ(Fill("LevelBar/Fill"), 50.f / stats.TargetExperience);
    stats.VisualLevel = 3;
    EXPECT_EQ(Label("LevelBar/Level"), "Level 3");
}

TEST_F(LevelTimer, TheBossComesSixHundredSecondsOfGameTimeInWhateverThePausesAndItsDeathWinsOnce) {
    Saved().GameStats.CurrentLevel = 0;
    StartRun();
    At(300);
    EXPECT_NEAR(Progress().Progress, 0.475f, 0.001f);
    EXPECT_GE(Trophies(), 47.5f - 0.1f);
    EXPECT_NEAR(Fill("ChapterBar/Fill"), 0.475f, 0.001f);

    // A minute of real time with the game paused moves nothing.
    engine::Time::SetScale(0.f);
    const double paused = engine::Time::Now();
    Frames(600, kDt);
    EXPECT_EQ(engine::Time::Now(), paused);
    EXPECT_NEAR(Progress().Progress, 0.475f, 0.001f);
    engine::Time::SetScale(1.f);

    At(599.8);
    EXPECT_EQ(TheBoss(), nullptr);
    EXPECT_LT(Progress().Progress, 0.95f);
    At(601);
    EXPECT_EQ(Fill("ChapterBar/Fill"), 1.f);
    // The last frame before the end wrote it: a step short of the full share.
    EXPECT_NEAR(Progress().Progress, 0.95f, 0.001f);
    // The spawner is off: no new enemies come in.
    const std::size_t units = Enemies().Units.size();
    At(602.0);
    EXPECT_LE(Enemies().Units.size(), units);
    EXPECT_EQ(ChapterText(), "Chapter 1");
    At(602.3);
    EXPECT_EQ(ChapterText(), "BOSS");
    EXPECT_EQ(TheBoss(), nullptr);

    ToTheBoss();
    Enemy::EnemyHealth& health = TheBoss()->GetEnemyHealth();
    EXPECT_EQ(health.Health.Value(), kHealth);  // chapter 0: the base health
    At(607);
    EXPECT_GE(SkillLog().size(), 2u);  // the Warlord's patterns are running
    ASSERT_FALSE(SkillLog().empty());
    EXPECT_EQ(SkillLog().front().label, "A");
    EXPECT_TRUE(IsActive<GameState>());

    // The hero's own gun has been at it too: the bar follows whatever is left.
    const float before = health.Health.Value();
    Hit(400.f);
    EXPECT_LE(health.Health.Value(), before - 400.f + 1e-3f);
    EXPECT_NEAR(Fill("ChapterBar/Fill"), health.Health.Value() / kHealth, 1e-4f);
    Hit(5000.f);
    EXPECT_TRUE(IsActive<WinState>());
    EXPECT_EQ(Progress().Progress, 1.f);
    EXPECT_EQ(Trophies(), 100.f);
    EXPECT_EQ(Fill("ChapterBar/Fill"), 0.f);
    EXPECT_FALSE(Ecs::EcsStartup::World().Has<Ecs::Flags::Active>(BossEntity()));
    Frames(20, kDt);
    const float descending = ShipHeight();
    Hit(10.f);
    Frames(20, kDt);
    EXPECT_LT(ShipHeight(), descending) << "the ship went on down: the win state was entered once";
}

TEST_F(LevelTimer, ABossDeadBeforeItsHealthIsWatchedStillWinsExactlyOnce) {
    Saved().GameStats.CurrentLevel = 1;  // a boss without patterns
    StartRun();
    At(603.2);
    ASSERT_NE(TheBoss(), nullptr);
    Hit(1e6f);  // within the second before the bar follows its health
    EXPECT_TRUE(IsActive<GameState>());
    At(604.5);
    EXPECT_TRUE(IsActive<WinState>());
    const float descending = ShipHeight();
    Frames(20, kDt);
    EXPECT_LT(ShipHeight(), descending) << "the ship went on down: the win state was entered once";
    EXPECT_EQ(Trophies(), 200.f);
}

TEST_F(LevelTimer, ALossInTheBossFightKeepsTheTimersPointsAndHaltsTheBoss) {
    Saved().GameStats.CurrentLevel = 2;
    Saved().TrophyRoadProgress.Progress = 0.f;
    StartRun();
    ToTheBoss();
    rt.input().PressKey(engine::Key::O);
    Frames(1, kDt);
    rt.input().ReleaseKey(engine::Key::O);
    EXPECT_TRUE(IsActive<LooseState>());
    EXPECT_LE(Trophies(), 295.f + 1e-3f);
    EXPECT_GE(Trophies(), 295.f - 0.1f);
    EXPECT_FALSE(Ecs::EcsStartup::World().Has<Ecs::Flags::Active>(BossEntity()));
    EXPECT_EQ(TheBoss()->abilities()->SkillCount(), 0u);
    Hit(1e6f);  // the run is over: no win
    Frames(10, kDt);
    EXPECT_TRUE(IsActive<LooseState>());
}

}  // namespace
}  // namespace BossTests
