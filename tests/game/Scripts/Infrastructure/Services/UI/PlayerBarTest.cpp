// The hero's health bar: up a second into a run, full, over the hero and scaling in; its fill
// the hit points over the maximum; gone when the run ends.
#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "game/Scripts/Infrastructure/Services/UI/RunScreensWorld.h"

#include "Scripts/Infrastructure/Services/UI/PlayerBar/PlayerBarPositioner.h"
#include "Scripts/Infrastructure/StateMachine/States/GameState.h"
#include "Scripts/Infrastructure/StaticData/PlayerVariants/UpgradeType.h"

namespace RunScreenTests {
namespace {

using Infrastructure::StaticData::UpgradeType;

// Follows the hero's health bar from its delayed entrance to the end of the run. SetUp starts a
// Ranger run, and the other tests wait 1.1 s to get past the delay before they touch the bar. Hit
// points are written to the stats service and the fill is read from the bar, so the tests cover
// the whole way from a changed value to the display. The maximum comes from the hero's current
// Health stat, so no test depends on its number.
struct HealthBar : RunScreensWorld {
    void SetUp() override {
        RunScreensWorld::SetUp();
        StartRun("PlayerVariants/Ranger");
    }
    S::PlayerStatsService& Stats() { return Get<S::PlayerStatsService>(); }
    float MaxHp() { return Stats().GetCurrentFloat(UpgradeType::Health).Value(); }
    engine::Transform& BarTransform() { return Bar().object().transform().Find("Bar")->object().transform(); }
};

TEST_F(HealthBar, ShowsASecondIntoTheRunFullOverTheHeroAndScalesIn) {
    EXPECT_FALSE(Bar().isShown());
    // On the game clock, which starts once the buddy offer is answered.
    const double start = engine::Time::Now();
    // Stops 0.05 s short of the delay and then steps at most five frames, so the bar has to come
    // up in a narrow window, not too early and not too late.
    Seconds(Infrastructure::StateMachine::States::GameState::kPlayerBarDelay - 0.05);
    EXPECT_FALSE(Bar().isShown());
    for (int frame = 0; frame < 5 && !Bar().isShown(); ++frame) Frames(1);
    ASSERT_TRUE(Bar().isShown());
    EXPECT_NEAR(engine::Time::Now() - start, Infrastructure::StateMachine::States::GameState::kPlayerBarDelay, 0.03);
    EXPECT_FLOAT_EQ(Bar().fill(), 1.f);
    // Must be read as soon as the bar is up, because the scale grows to 1 within ScaleInSeconds.
    EXPECT_LT(BarTransform().localScale().x, 0.5f) << "scaling in";
    Seconds(S::PlayerBar::PlayerBarPositioner::ScaleInSeconds + 0.05);
    EXPECT_NEAR(BarTransform().localScale().x, 1.f, 1e-4f);

    const engine::Vec3 over = engine::Camera::Main()->WorldToScreenPoint(
        Hero().position() + S::PlayerBar::PlayerBarPositioner::Offset);
    const auto rect = BarTransform().object().GetComponent<engine::ui::RectTransform>()->screenRect();
    EXPECT_NEAR(rect.center().x, over.x, 2.f);
    EXPECT_NEAR(rect.center().y, over.y, 2.f);
    // Screen y grows downwards, so the smaller value is the higher point.
    EXPECT_LT(over.y, engine::Camera::Main()->WorldToScreenPoint(Hero().position()).y) << "above the hero";
}

TEST_F(HealthBar, TheFillIsTheHitPointsOverTheMaximum) {
    Seconds(1.1);
    ASSERT_GT(MaxHp(), 0.f);
    // The shares fall first and then jump back to 1, so the bar has to follow healing as well as
    // damage.
    for (float share : {0.5f, 0.25f, 0.01f, 1.f}) {
        Stats().Health().SetValue(MaxHp() * share);
        EXPECT_NEAR(Bar().fill(), share, 1e-5f);
    }
}

TEST_F(HealthBar, ShownAgainItTakesThePresentShareAndTheRunsEndHidesIt) {
    Seconds(1.1);
    Stats().Health().SetValue(MaxHp() * 0.4f);
    // Switched off and on with no change of hit points in between, so Enable has to read the
    // present value itself and cannot wait for the next change.
    Bar().Disable();
    EXPECT_FALSE(Bar().isShown());
    Bar().Enable();
    EXPECT_NEAR(Bar().fill(), 0.4f, 1e-5f) << "the fill of 1 set first is replaced in the same call";
    Press(engine::Key::O);
    EXPECT_FALSE(Bar().isShown());
}

}  // namespace
}  // namespace RunScreenTests
