/*
 * Starts coroutines on a Host component and steps frames to see when they resume and what ends
 * them. StartRoutine runs the body up to its first unmet wait before it returns, and later pieces
 * run inside runtime.Frame; expected tick counts are therefore one for the start plus one for each
 * frame survived. A routine belongs to its host, so disabling, deactivating or destroying the host
 * ends it for good. Farewell makes that moment visible by logging from its destructor when the
 * coroutine's locals are destroyed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"

namespace {

struct Host : engine::Component {};

struct RoutineTest : ::testing::Test {
    // Member order matters. The log comes first so that it outlives the runtime, and the runtime
    // comes before the object and host that are created in it.
    std::vector<std::string> log;
    engine::Runtime runtime;
    engine::SceneObject& object = engine::CreateObject("host");
    Host& host = object.AddComponent<Host>();

    void Frames(int n, float dt = 0.1f) {
        for (int i = 0; i < n; ++i) runtime.Frame(dt);
    }
};

// The reference is kept for the whole life of the coroutine, so the vector must outlive the
// routine.
engine::Routine Steps(std::vector<std::string>& log) {
    log.push_back("start");
    co_await engine::NextFrame();
    log.push_back("next frame");
    co_await engine::WaitSeconds(0.25f);
    log.push_back("game seconds");
    co_await engine::EndOfFrame();
    log.push_back("end of frame");
}

TEST_F(RoutineTest, RunsSynchronouslyToFirstWaitThenInOrder) {
    host.StartRoutine(Steps(log));
    EXPECT_EQ(log, (std::vector<std::string>{"start"}));
    Frames(1);
    EXPECT_EQ(log.back(), "next frame");
    Frames(2);  // 0.2 s: not yet
    EXPECT_EQ(log.back(), "next frame");
    Frames(1);  // 0.3 s, resumed, then the end-of-frame wait is met in the same frame
    EXPECT_EQ(log, (std::vector<std::string>{"start", "next frame", "game seconds", "end of frame"}));
}

engine::Routine WaitGame(bool& done, float s) {
    co_await engine::WaitSeconds(s);
    done = true;
}
engine::Routine WaitReal(bool& done, float s) {
    co_await engine::WaitRealSeconds(s);
    done = true;
}

TEST_F(RoutineTest, GameTimeWaitsStopAtScaleZeroRealTimeWaitsDoNot) {
    bool game = false, real = false;
    host.StartRoutine(WaitGame(game, 0.5f));
    host.StartRoutine(WaitReal(real, 0.5f));
    // Ten frames of 0.1 s pass a full real second but no game time, so only the real-time wait of
    // 0.5 s ends.
    engine::Time::SetScale(0);
    Frames(10);
    EXPECT_FALSE(game);
    EXPECT_TRUE(real);
    engine::Time::SetScale(1);
    // Six frames give 0.6 s of game time, clear of the rounding that five frames would meet at
    // exactly 0.5 s.
    Frames(6);
    EXPECT_TRUE(game);
}

engine::Routine Until(bool& flag, bool& done) {
    co_await engine::WaitUntil([&] { return flag; });
    done = true;
}

TEST_F(RoutineTest, PredicateWaitsAlreadyMetCostNoFrame) {
    bool flag = true, done = false;
    // The predicate is tested at the wait itself. If it already holds, the routine runs to its end
    // inside StartRoutine, with no frame in between.
    host.StartRoutine(Until(flag, done));
    EXPECT_TRUE(done);
    flag = false;
    done = false;
    host.StartRoutine(Until(flag, done));
    Frames(3);
    EXPECT_FALSE(done);
    flag = true;
    Frames(1);
    EXPECT_TRUE(done);
}

engine::Routine Child(std::vector<std::string>& log) {
    log.push_back("child start");
    co_await engine::NextFrame();
    log.push_back("child end");
}
engine::Routine Parent(std::vector<std::string>& log) {
    log.push_back("parent start");
    // The child starts at once and not on the next frame, which is why "child start" is logged
    // before StartRoutine returns.
    co_await Child(log);
    log.push_back("parent end");
}

TEST_F(RoutineTest, AwaitingAnotherRoutineRunsItAndWaitsForItsEnd) {
    host.StartRoutine(Parent(log));
    EXPECT_EQ(log, (std::vector<std::string>{"parent start", "child start"}));
    Frames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"parent start", "child start", "child end", "parent end"}));
}

// Ticks count the start as well as the resumptions: started and then run for two frames, it
// reaches 3.
engine::Routine Forever(int& ticks) {
    for (;;) {
        ++ticks;
        co_await engine::NextFrame();
    }
}

TEST_F(RoutineTest, EndsWhenHostIsDisabledDeactivatedOrDestroyed) {
    int a = 0;
    host.StartRoutine(Forever(a));
    Frames(2);
    host.SetEnabled(false);
    host.SetEnabled(true);  // does not come back
    Frames(2);
    // One tick for the start and two for the frames before the host was disabled. Enabling it
    // again does not revive the routine, so the last two frames add nothing.
    EXPECT_EQ(a, 3);

    int b = 0;
    host.StartRoutine(Forever(b));
    object.SetActive(false);
    object.SetActive(true);
    Frames(2);
    // Only the tick made inside StartRoutine. Off and on again with no frame in between is already
    // enough to end it.
    EXPECT_EQ(b, 1);

    int c = 0;
    host.StartRoutine(Forever(c));
    engine::Destroy(object);
    Frames(3);
    EXPECT_EQ(c, 2);  // ran in the frame of the request, gone after
    EXPECT_EQ(runtime.routines().count(), 0u);
}

TEST_F(RoutineTest, StopOneLeavesTheOthers) {
    int a = 0, b = 0;
    auto first = host.StartRoutine(Forever(a));
    host.StartRoutine(Forever(b));
    host.StopRoutine(first);
    Frames(2);
    EXPECT_FALSE(first.running());
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 3);
}

// A routine that stops its own host is not cut off in the middle of its code. The stop takes
// effect at its next co_await, so after ends at 1 and not 2.
engine::Routine DisablesOwnHost(Host& host, int& after) {
    co_await engine::NextFrame();
    host.SetEnabled(false);
    ++after;  // runs to the next suspension, then the routine is gone
    co_await engine::NextFrame();
    ++after;
}

TEST_F(RoutineTest, ARoutineMayStopItsOwnHost) {
    int after = 0;
    host.StartRoutine(DisablesOwnHost(host, after));
    Frames(3);
    EXPECT_EQ(after, 1);
}

TEST_F(RoutineTest, NotStartedOnAnInactiveHost) {
    int ticks = 0;
    object.SetActive(false);
    auto handle = host.StartRoutine(Forever(ticks));
    // Not even the part before the first wait runs, and the caller still gets a handle it can
    // query.
    EXPECT_FALSE(handle.running());
    EXPECT_EQ(ticks, 0);
}

}  // namespace

namespace {

// Notes its name when the routine holding it is torn down.
struct Farewell {
    std::vector<std::string>* log;
    std::string name;
    ~Farewell() { log->push_back(name); }
};

// The name is taken by value so that the coroutine holds its own copy, independent of the caller's
// temporary.
engine::Routine Held(std::vector<std::string>& log, std::string name, int& ticks) {
    Farewell f{&log, std::move(name)};
    for (;;) {
        ++ticks;
        co_await engine::NextFrame();
    }
}

engine::Routine AwaitsHeld(std::vector<std::string>& log, int& ticks) {
    // Lives in the awaiting routine, so the log shows whether the awaited child is torn down
    // before its parent.
    Farewell f{&log, "parent"};
    co_await Held(log, "child", ticks);
}

TEST_F(RoutineTest, StoppingOneHostEndsItsRoutinesInStartOrderAndLeavesOtherHostsRunning) {
    Host& other = engine::CreateObject("other").AddComponent<Host>();
    int mine = 0, theirs = 0;
    // Interleaved, so the host's routines are not neighbours among all routines.
    host.StartRoutine(Held(log, "a", mine));
    other.StartRoutine(Held(log, "x", theirs));
    host.StartRoutine(AwaitsHeld(log, mine));
    other.StartRoutine(Held(log, "y", theirs));
    host.StartRoutine(Held(log, "b", mine));
    Frames(1);
    EXPECT_EQ(runtime.routines().count(), 6u);  // the awaited child counts too

    // Started and stopped without a frame in between, to show that a brand new routine is ended
    // too, and in its place at the end of the order.
    host.StartRoutine(Held(log, "c", mine));
    host.StopAllRoutines();
    // Start order, except that an awaited child goes directly before the routine waiting for it.
    EXPECT_EQ(log, (std::vector<std::string>{"a", "child", "parent", "b", "c"}));
    EXPECT_EQ(runtime.routines().count(), 2u);
    const int before = theirs;
    Frames(2);
    // x and y tick once in each of the two frames: 2 * 2 = 4.
    EXPECT_EQ(theirs, before + 4);

    log.clear();
    other.SetEnabled(false);
    EXPECT_EQ(log, (std::vector<std::string>{"x", "y"}));
    EXPECT_EQ(runtime.routines().count(), 0u);

    // The host takes new routines after a stop.
    int again = 0;
    host.StartRoutine(Forever(again));
    Frames(2);
    EXPECT_EQ(again, 3);
}

// The object and its components are gone after DestroyImmediate, so the rest of the body may touch
// only the counter, which the test owns.
engine::Routine DestroysOwnHostNow(engine::SceneObject& object, int& after) {
    co_await engine::NextFrame();
    engine::DestroyImmediate(object);
    ++after;
    co_await engine::NextFrame();
    ++after;
}

TEST_F(RoutineTest, ARoutineMayDestroyItsOwnHostOutright) {
    int after = 0, ticks = 0;
    host.StartRoutine(DestroysOwnHostNow(object, after));
    host.StartRoutine(Forever(ticks));
    Frames(3);
    EXPECT_EQ(after, 1);
    EXPECT_EQ(ticks, 1);  // stopped by the destruction before its turn in that frame
    EXPECT_EQ(runtime.routines().count(), 0u);
}

TEST_F(RoutineTest, ManyHostsStoppedOneByOneEachEndExactlyTheirOwn) {
    std::vector<Host*> hosts;
    // Sized up front and never grown, because the routines hold references to its elements and a
    // reallocation would leave them dangling.
    std::vector<int> ticks(50, 0);
    for (int i = 0; i < 50; ++i) {
        hosts.push_back(&engine::CreateObject("h").AddComponent<Host>());
        for (int k = 0; k < 3; ++k) hosts.back()->StartRoutine(Forever(ticks[static_cast<size_t>(i)]));
    }
    for (int i = 0; i < 50; i += 2) hosts[static_cast<size_t>(i)]->object().SetActive(false);
    // 50 hosts with 3 routines each make 150. Deactivating the 25 even ones ends 75.
    EXPECT_EQ(runtime.routines().count(), 75u);
    Frames(1);
    // Even hosts keep the 3 ticks from their starts, and odd ones add 3 more in the one frame.
    for (int i = 0; i < 50; ++i) EXPECT_EQ(ticks[static_cast<size_t>(i)], i % 2 ? 6 : 3) << i;
}

}  // namespace
