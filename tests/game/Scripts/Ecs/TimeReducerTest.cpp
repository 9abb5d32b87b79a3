// Timers count down by the frame's game time: not while the game is paused, not clamped at 0,
// and up at exactly 0.
#include "EcsFixture.h"
#include "Scripts/Ecs/Flags/Flags.h"
#include "Scripts/Ecs/TimerBehaviour/Timer.h"

namespace EcsTests {
namespace {

using Ecs::TimerBehaviour::Timer;

using TimeReducerTest = EcsFixture;

TEST_F(TimeReducerTest, LowersEveryTimerByTheScaledFrameTime) {
    struct Case {
        float start;
        float scale;
        int frames;
        float expected;
    };
    // Expected is start - frames * 0.02 * scale: 1 - 5 * 0.02 = 0.9, 1 - 10 * 0.02 * 0.5 = 0.9,
    // unchanged at scale 0, and 0.01 - 3 * 0.02 = -0.05, which a clamp at 0 would fail.
    for (const Case& c : {Case{1.f, 1.f, 5, 0.9f}, Case{1.f, 0.5f, 10, 0.9f},
                          Case{1.f, 0.f, 10, 1.f}, Case{0.01f, 1.f, 3, -0.05f}}) {
        // The scale is global, so each case sets its own before its first frame.
        engine::Time::SetScale(c.scale);
        const ecs::Entity timer = world().NewEntity();
        world().Get<Timer>(timer).EstimateTime = c.start;
        for (int i = 0; i < c.frames; ++i) Frame(0.02f);
        EXPECT_NEAR(world().Get<Timer>(timer).EstimateTime, c.expected, 1e-5f)
            << "start " << c.start << " scale " << c.scale;
        world().DestroyEntity(timer);
    }
}

TEST_F(TimeReducerTest, ReachesEveryTimerAndNothingElse) {
    std::vector<ecs::Entity> timers;
    for (int i = 0; i < 5; ++i) {
        timers.push_back(world().NewEntity());
        // Distinct starts, 1 to 5, make a timer that was skipped or lowered twice show up by its
        // index.
        world().Get<Timer>(timers.back()).EstimateTime = 1.f + i;
    }
    Frame(0.1f);
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(world().Get<Timer>(timers[i]).EstimateTime, 0.9f + i, 1e-5f);
    }
}

TEST(Timer, IsUpAtZeroOrBelow) {
    EXPECT_FALSE((Timer{0.001f}.IsTimeUp()));
    // Pins the boundary: a strict "below zero" check would fail here.
    EXPECT_TRUE((Timer{0.f}.IsTimeUp()));
    EXPECT_TRUE((Timer{-0.5f}.IsTimeUp()));
}

}  // namespace
}  // namespace EcsTests
