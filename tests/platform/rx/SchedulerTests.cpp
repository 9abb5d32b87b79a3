/*
 * Checks timers, intervals and the per-frame and per-step streams by running a runtime through
 * frames of known length. The fixture owns that runtime, and its helper advances 0.1 s a frame
 * unless told otherwise, so expected counts follow from frames times length. Changing the time
 * scale separates game time from real time.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "rx/Rx.h"

namespace {

struct SchedulerTest : ::testing::Test {
    engine::Runtime runtime;
    void Frames(int n, float dt = 0.1f) {
        for (int i = 0; i < n; ++i) runtime.Frame(dt);
    }
};

TEST_F(SchedulerTest, GameTimeIntervalPausedAtScaleZeroResumesWithItsRemainingTime) {
    int saves = 0;
    auto sub = rx::Interval(3.f).Subscribe([&] { ++saves; });
    Frames(20);  // 2 s
    EXPECT_EQ(saves, 0);
    engine::Time::SetScale(0);
    Frames(600);  // a minute of real time, no game time
    EXPECT_EQ(saves, 0);
    engine::Time::SetScale(1);
    Frames(9);  // 2.9 s of game time
    EXPECT_EQ(saves, 0);
    Frames(1);  // 3 s
    EXPECT_EQ(saves, 1);
    Frames(30);  // 6 s
    EXPECT_EQ(saves, 2);
}

TEST_F(SchedulerTest, TimersOnGameTimeWaitAtScaleZeroRealTimeOnesDoNot) {
    bool game = false, real = false, gameDone = false;
    auto a = rx::Timer(0.5f).Subscribe([&] { game = true; }, [&] { gameDone = true; });
    auto b = rx::Timer(0.5f, rx::Clock::Real).Subscribe([&] { real = true; });
    engine::Time::SetScale(0);
    // One second of real time, twice what the timers need, but no game time. The five frames after
    // the scale returns give the game timer its full 0.5 s.
    Frames(10);
    EXPECT_FALSE(game);
    EXPECT_TRUE(real);
    engine::Time::SetScale(1);
    Frames(5);
    EXPECT_TRUE(game);
    EXPECT_TRUE(gameDone);
}

TEST_F(SchedulerTest, OneShotTimerFiresOnceAndCanBeCancelled) {
    int fired = 0, cancelledFired = 0;
    auto once = rx::Timer(0.2f).Subscribe([&] { ++fired; });
    auto cancelled = rx::Timer(0.2f).Subscribe([&] { ++cancelledFired; });
    Frames(1);
    // Only 0.1 s of the 0.2 s has passed, so this timer is cancelled before it is due.
    cancelled.Dispose();
    Frames(10);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(cancelledFired, 0);
}

TEST_F(SchedulerTest, NothingFiresInTheFrameItWasSubscribedIn) {
    struct Host : engine::Component {
        std::vector<std::string>* log = nullptr;
        // Keeps both subscriptions alive after OnFrame returns; an unowned handle would end its
        // subscription at once.
        rx::CompositeDisposable subs;
        bool subscribed = false;
        void OnFrame() override {
            if (subscribed) return;
            subscribed = true;
            rx::Timer(0).Subscribe([this] { log->push_back("timer"); }).AddTo(subs);
            rx::EveryFrame().Subscribe([this] { log->push_back("frame"); }).AddTo(subs);
        }
    };
    std::vector<std::string> log;
    auto& host = engine::CreateObject("h").AddComponent<Host>();
    host.log = &log;
    // The host subscribes during this frame, so even the timer of zero length waits for the next
    // one. The timer then fires once, while the frame stream goes on.
    Frames(1);
    EXPECT_TRUE(log.empty());
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"timer", "frame"}));  // subscription order
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"timer", "frame", "frame"}));
}

TEST_F(SchedulerTest, EveryFrameRunsAtScaleZeroStepsDoNot) {
    int frames = 0, steps = 0;
    auto a = rx::EveryFrame().Subscribe([&] { ++frames; });
    auto b = rx::EveryPhysicsStep().Subscribe([&] { ++steps; });
    // Frames of 0.02 s match the fixed step, giving one step per frame.
    Frames(10, 0.02f);
    EXPECT_EQ(frames, 10);  // subscribed before the first frame
    EXPECT_EQ(steps, 10);
    engine::Time::SetScale(0);
    Frames(10, 0.02f);
    EXPECT_EQ(frames, 20);
    EXPECT_EQ(steps, 10);
}

TEST_F(SchedulerTest, StepStreamSeesTheFixedStepAsDelta) {
    float delta = 0;
    auto sub = rx::EveryPhysicsStep().Subscribe([&] { delta = engine::Time::Delta(); });
    Frames(1, 0.05f);
    // The callback sees the step length, not the 0.05 s of the frame around it.
    EXPECT_FLOAT_EQ(delta, 0.02f);
}

TEST_F(SchedulerTest, IntervalFiresAtMostOncePerFrameAndKeepsItsCadence) {
    int fastFires = 0, slowFires = 0;
    auto fast = rx::Interval(0.05f).Subscribe([&] { ++fastFires; });
    auto slow = rx::Interval(0.15f).Subscribe([&] { ++slowFires; });
    Frames(11);  // 1.1 s
    EXPECT_EQ(fastFires, 11);  // capped at one per frame, not 22
    // Counting anew from each firing frame would stretch the period to two frames, 0.2 s, and give
    // only 5 fires.
    EXPECT_EQ(slowFires, 7);   // due at 0.15, 0.3, 0.45 ... 1.05: no drift, no burst
}

TEST_F(SchedulerTest, DisposingAnotherTimerInsideACallbackIsSafe) {
    std::vector<std::string> log;
    rx::Disposable second;
    auto first = rx::Interval(0.1f).Subscribe([&] {
        log.push_back("first");
        // `first` subscribed earlier and so runs earlier in the frame. It removes `second` when
        // both are due, before `second` has had its turn.
        second.Dispose();
    });
    second = rx::Interval(0.1f).Subscribe([&] { log.push_back("second"); });
    Frames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "first", "first"}));
}

TEST_F(SchedulerTest, SubscriptionsMayOutliveTheirRuntime) {
    rx::Disposable survivor;
    {
        engine::Runtime inner;
        survivor = rx::Interval(1.f).Subscribe([] {});
        inner.Frame(0.1f);
    }
    survivor.Dispose();  // the runtime and its scheduler are gone: nothing to do, no fault
    SUCCEED();
}

}  // namespace
