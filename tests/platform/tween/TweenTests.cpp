/*
 * Drives the tween library through an engine runtime stepped in fixed frames and checks the values
 * it writes, the callbacks it fires and whether its handles are still active. A test queues
 * tweens, steps some frames and compares the result with a value worked out from elapsed time,
 * usually 0.1 s per frame. Creating a tween changes nothing by itself; the stepped frames do the
 * work. Linear easing is set wherever a midpoint is compared, so that progress is simply elapsed
 * time over duration.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "tween/Tween.h"

namespace {

using engine::Vec3;
using tween::Ease;
using tween::LoopType;

// Members initialise in declaration order: the runtime has to exist before the object is created,
// and the object before its transform is bound. GoogleTest constructs a new fixture for each test,
// so no tween or object carries over.
struct TweenTest : ::testing::Test {
    engine::Runtime runtime;
    engine::SceneObject& object = engine::CreateObject("o");
    engine::Transform& t = object.transform();

    // Tweens made here, before a frame, advance from the next frame on.
    void Frames(int n, float dt = 0.1f) {
        for (int i = 0; i < n; ++i) runtime.Frame(dt);
    }
};

TEST_F(TweenTest, MovesOverTimeAndCompletesOnce) {
    int completed = 0;
    tween::Move(t, {10, 0, 0}, 1).SetEase(Ease::Linear).OnComplete([&] { ++completed; });
    Frames(5);
    // Five frames of 0.1 s are half of the 1 s duration, so x is half of 10.
    EXPECT_NEAR(t.position().x, 5, 1e-4);
    Frames(5);
    EXPECT_NEAR(t.position().x, 10, 1e-4);
    EXPECT_EQ(completed, 1);
    // Steps past the end, where a completion callback that fired again would raise the count to 2.
    Frames(5);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, RealTimeTweenAdvancesWhilePausedGameTimeOneDoesNot) {
    auto& other = engine::CreateObject("p").transform();
    tween::MoveX(t, 1, 1).SetEase(Ease::Linear).SetUnscaled();
    tween::MoveX(other, 1, 1).SetEase(Ease::Linear);
    // Scale 0 stops game time while frames still pass real time. After 0.5 s the unscaled tween is
    // halfway and the other has not moved at all, hence the exact comparison with 0.
    engine::Time::SetScale(0);
    Frames(5);
    EXPECT_NEAR(t.position().x, 0.5f, 1e-4);
    EXPECT_EQ(other.position().x, 0);
    engine::Time::SetScale(1);
    // With time running again both advance by 0.5 s: the unscaled one finishes its second, the
    // other reaches only its own halfway point.
    Frames(5);
    EXPECT_NEAR(t.position().x, 1, 1e-4);
    EXPECT_NEAR(other.position().x, 0.5f, 1e-4);
}

TEST_F(TweenTest, SequenceTiming) {
    std::vector<std::string> log;
    auto seq = tween::MakeSequence();
    // Append places a tween at the current end, Join starts it together with the last appended
    // one, and Insert takes an absolute time from the start of the sequence.
    seq.Append(tween::MoveX(t, 1, 1).SetEase(Ease::Linear))                    // 0 .. 1
        .AppendInterval(0.5f)                                                    // 1 .. 1.5
        .AppendCallback([&] { log.push_back("callback x=" + std::to_string(int(t.position().x))); })
        .Append(tween::MoveX(t, 3, 1).SetEase(Ease::Linear))                    // 1.5 .. 2.5
        .Join(tween::Scale(t, 2, 0.5f).SetEase(Ease::Linear))                   // 1.5 .. 2
        .Insert(0.25f, tween::MoveY(t, 1, 0.5f).SetEase(Ease::Linear))          // 0.25 .. 0.75
        .OnComplete([&] { log.push_back("done"); });
    // Only the appended parts add up here: 1 + 0.5 + 1 = 2.5. The joined scale ends at 2 and the
    // inserted move at 0.75, both inside that span.
    EXPECT_FLOAT_EQ(seq.Duration(), 2.5f);
    struct Sample {
        int frame;  // of 0.1 s
        float x, y, scale;
        size_t logged;
    };
    // At frame 17 (1.7 s) the second move is 0.2 s in, so x = 1 + 2 * 0.2 = 1.4, and the scale is
    // 0.2 / 0.5 = 0.4 of the way from 1 to 2. At frame 5 the inserted move is 0.25 s into its 0.5
    // s, so y = 0.5. Frames 14 and 15 bracket the callback at 1.5 s.
    const std::vector<Sample> samples = {
        {5, 0.5f, 0.5f, 1, 0},  {10, 1, 1, 1, 0},    {14, 1, 1, 1, 0},  {15, 1, 1, 1, 1},
        {17, 1.4f, 1, 1.4f, 1}, {20, 2, 1, 2, 1},    {25, 3, 1, 2, 2},  {30, 3, 1, 2, 2},
    };
    int frame = 0;
    for (const Sample& s : samples) {
        // Sample frames count from the start, so only the difference is stepped; the table must
        // stay in ascending order.
        Frames(s.frame - frame);
        frame = s.frame;
        EXPECT_NEAR(t.position().x, s.x, 1e-4) << "frame " << s.frame;
        EXPECT_NEAR(t.position().y, s.y, 1e-4) << "frame " << s.frame;
        EXPECT_NEAR(t.localScale().x, s.scale, 1e-4) << "frame " << s.frame;
        EXPECT_EQ(log.size(), s.logged) << "frame " << s.frame;
    }
    // The callback truncates x to an int, so this text also requires that the first move had fully
    // reached 1 when it ran.
    EXPECT_EQ(log, (std::vector<std::string>{"callback x=1", "done"}));
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenTest, LoopKinds) {
    struct Case {
        LoopType type;
        int loops;
        float at12, at15, atEnd;  // x at 1.2 s, 1.5 s and after the last loop
    };
    // At 1.2 s the second loop is 0.2 in: Restart gives 0.2, Yoyo runs back to 0.8 and Incremental
    // adds to the first loop for 1.2. Yoyo ends at 1 after an odd number of loops and at 0 after
    // an even one; three increments of 1 end at 3.
    const std::vector<Case> cases = {
        {LoopType::Restart, 3, 0.2f, 0.5f, 1},
        {LoopType::Yoyo, 3, 0.8f, 0.5f, 1},
        {LoopType::Yoyo, 2, 0.8f, 0.5f, 0},
        {LoopType::Incremental, 3, 1.2f, 1.5f, 3},
    };
    for (const Case& c : cases) {
        // Each case steps its own runtime with a new object, so x starts from 0 again and no
        // earlier loop is left running.
        engine::Runtime rt;
        auto& tr = engine::CreateObject("o").transform();
        bool done = false;
        tween::MoveX(tr, 1, 1).SetEase(Ease::Linear).SetLoops(c.loops, c.type).OnComplete([&] { done = true; });
        for (int i = 0; i < 12; ++i) rt.Frame(0.1f);
        EXPECT_NEAR(tr.position().x, c.at12, 1e-4) << int(c.type) << " x" << c.loops;
        for (int i = 0; i < 3; ++i) rt.Frame(0.1f);
        EXPECT_NEAR(tr.position().x, c.at15, 1e-4) << int(c.type) << " x" << c.loops;
        // Even the shortest case, two loops of 1 s, has 0.5 s left here.
        EXPECT_FALSE(done);
        // Brings the total to 35 frames, or 3.5 s, past the end of the three-loop cases.
        for (int i = 0; i < 20; ++i) rt.Frame(0.1f);
        EXPECT_NEAR(tr.position().x, c.atEnd, 1e-4) << int(c.type) << " x" << c.loops;
        EXPECT_TRUE(done);
    }
}

TEST_F(TweenTest, EndlessIncrementalTurnKeepsTurningTheSameWay) {
    // Half a turn every 3 s, shortest path to (0, 180, 0), repeated as increments.
    tween::Rotate(t, {0, 180, 0}, 3).SetEase(Ease::Linear).SetLoops(-1, LoopType::Incremental);
    struct Sample {
        int frames;
        Vec3 forward;
    };
    int done = 0;
    // 60 degrees a second about y: 90 at frame 15, 180 at 30, 270 at 45. A second loop that turned
    // back would face +x at frame 45 instead of -x. Frame 75 is 450 degrees, the same facing as
    // frame 15.
    for (const Sample& s : {Sample{15, {1, 0, 0}}, Sample{30, {0, 0, -1}}, Sample{45, {-1, 0, 0}},
                            Sample{60, {0, 0, 1}}, Sample{75, {1, 0, 0}}}) {
        Frames(s.frames - done);
        done = s.frames;
        EXPECT_NEAR(t.forward().x, s.forward.x, 1e-3) << s.frames;
        EXPECT_NEAR(t.forward().z, s.forward.z, 1e-3) << s.frames;
    }
}

TEST_F(TweenTest, RotateBySpinsBeyondAHalfTurn) {
    // A full turn ends in the orientation it started from, so interpolating along the shortest
    // path between the two would not move at all. The amount has to be applied as an angle.
    tween::RotateBy(t, {0, 0, 360}, 4).SetEase(Ease::Linear).SetLoops(-1, LoopType::Incremental);
    Frames(30);  // 3 s: three quarters of a turn about z
    // At 270 degrees about z the right vector (1, 0, 0) has become (0, -1, 0).
    EXPECT_NEAR(t.right().x, 0, 1e-3);
    EXPECT_NEAR(t.right().y, -1, 1e-3);
}

TEST_F(TweenTest, KillByTargetStopsItsTweensAlsoInsideSequencesAndLeavesOthers) {
    auto& other = engine::CreateObject("p").transform();
    int completions = 0;
    auto move = tween::MoveX(t, 1, 1).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
    auto scale = tween::Scale(t, 2, 1).OnComplete([&] { ++completions; });
    auto keep = tween::MoveX(other, 1, 1).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
    bool seqDone = false;
    // One child per target, so the kill below hits only half of this sequence.
    auto seq = tween::MakeSequence()
                   .Append(tween::MoveZ(t, 1, 1).SetEase(Ease::Linear))
                   .Join(tween::MoveZ(other, 1, 1).SetEase(Ease::Linear))
                   .OnComplete([&] { seqDone = true; });
    Frames(5);
    tween::Kill(&t);
    // A copy of the position at the kill. Comparing it exactly later covers x, driven by the
    // single tween, and z, driven by the sequence's child.
    const Vec3 frozen = t.position();
    Frames(10);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(scale.IsActive());
    EXPECT_EQ(t.position(), frozen);
    EXPECT_NEAR(other.position().x, 1, 1e-4);
    EXPECT_NEAR(other.position().z, 1, 1e-4);
    EXPECT_EQ(completions, 1);  // only the other target's
    // Losing one child does not end the sequence: it plays the other to its end and still
    // completes.
    EXPECT_TRUE(seqDone);
}

TEST_F(TweenTest, ANewTweenOfTheSameKindOnTheSamePropertyReplacesTheRunningOne) {
    int firstDone = 0, secondDone = 0;
    auto first = tween::Move(t, {10, 0, 0}, 1).SetEase(Ease::Linear).OnComplete([&] { ++firstDone; });
    auto scale = tween::Scale(t, 3, 1).SetEase(Ease::Linear);
    Frames(5);  // x = 5
    // The x target equals the x already reached, so x stays at 5 throughout. Starting from the
    // first tween's origin would give 2.5 at the halfway check, and a first tween still running
    // would pull x towards 10.
    auto second = tween::Move(t, {5, 10, 0}, 1).SetEase(Ease::Linear).OnComplete([&] { ++secondDone; });
    Frames(5);
    EXPECT_FALSE(first.IsActive());
    EXPECT_NEAR(t.position().x, 5, 1e-4);  // the second started from where the first had got to
    EXPECT_NEAR(t.position().y, 5, 1e-4);
    EXPECT_NEAR(t.localScale().x, 3, 1e-4);  // another property: untouched
    Frames(5);
    // A replaced tween ends without its completion callback.
    EXPECT_EQ(firstDone, 0);
    EXPECT_EQ(secondDone, 1);
    EXPECT_NEAR(t.position().y, 10, 1e-4);
}

TEST_F(TweenTest, GenericTweensReplaceByTheirKeyAndOtherKeysCoexist) {
    float a = 0, b = 0;
    int owner = 0;
    auto firstA = tween::To([&] { return a; }, [&](float v) { a = v; }, 10, 1).SetTarget(&owner);
    // Same owner as the tween above but an explicit property key; the one above relies on the
    // default key. Owner and key together decide what replaces what.
    auto onB = tween::To([&] { return b; }, [&](float v) { b = v; }, 10, 1).SetTarget(&owner, tween::property::kUser);
    Frames(2);
    auto secondA = tween::To([&] { return a; }, [&](float v) { a = v; }, -10, 1).SetTarget(&owner);
    Frames(1);
    EXPECT_FALSE(firstA.IsActive());
    EXPECT_TRUE(onB.IsActive());
    EXPECT_TRUE(secondA.IsActive());
}

TEST_F(TweenTest, TweensOfOneSequenceDoNotReplaceEachOther) {
    // The hit pop: scale down fast, then back with an overshoot.
    auto seq = tween::MakeSequence()
                   .Append(tween::Scale(t, 0.1f, 0.01f))
                   .Append(tween::Scale(t, 1, 0.3f).SetEase(Ease::OutBack))
                   .SetLoops(2);
    // One 0.1 s frame plays the whole 0.01 s shrink and carries the remaining 0.09 s into the way
    // back, so the scale is still below 1.
    Frames(1);
    EXPECT_LT(t.localScale().x, 1);
    // Two loops last 0.62 s, and eleven frames in all are well past that.
    Frames(10);
    EXPECT_NEAR(t.localScale().x, 1, 1e-4);
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenTest, TweenOfADestroyedObjectStopsSilently) {
    auto& doomed = engine::CreateObject("doomed");
    bool completed = false;
    int updates = 0;
    auto tw = tween::Move(doomed.transform(), {5, 0, 0}, 1).OnComplete([&] { completed = true; }).OnUpdate([&] {
        ++updates;
    });
    // The second child scales the surviving object from 1 s to 2 s, so it can only finish if the
    // sequence outlives its first child's target.
    auto seq = tween::MakeSequence().Append(tween::Scale(doomed.transform(), 2, 1)).Append(tween::Scale(t, 2, 1));
    Frames(2);
    engine::Destroy(doomed);
    Frames(1);  // destroyed at the end of this frame
    // Read after the frame that carries out the destruction, as the tween may still update within
    // it.
    const int seen = updates;
    Frames(25);
    EXPECT_FALSE(tw.IsActive());
    EXPECT_FALSE(completed);
    EXPECT_EQ(updates, seen);
    EXPECT_NEAR(t.localScale().x, 2, 1e-4);  // the sequence went on without it
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenTest, LinkedTweensDieWithTheirOwner) {
    struct Owner : engine::Component {};
    auto& host = engine::CreateObject("host");
    auto& owner = host.AddComponent<Owner>();
    float v = 0;
    // A getter and setter tween names no engine object, so the link is what ties its life to the
    // component.
    auto tw = tween::To([&] { return v; }, [&](float x) { v = x; }, 1, 1).LinkTo(owner);
    Frames(2);
    engine::DestroyImmediate(host);
    Frames(1);
    EXPECT_FALSE(tw.IsActive());
}

TEST_F(TweenTest, ZeroDurationTweensCompleteBeforeTheNextFrameCallbacks) {
    struct Shooter : engine::Component {
        engine::Transform* target = nullptr;
        std::vector<float>* seen = nullptr;
        int frame = 0;
        void OnFrame() override {
            // Reads the scale before making the tween, so frame 1 records 1. The zero-length tween
            // takes effect later in that same frame, and frame 2 records 4.
            seen->push_back(target->localScale().x);
            if (++frame == 1) tween::Scale(*target, 4, 0);
        }
    };
    std::vector<float> seen;
    auto& shooter = engine::CreateObject("s").AddComponent<Shooter>();
    shooter.target = &t;
    shooter.seen = &seen;
    Frames(2);
    EXPECT_EQ(seen, (std::vector<float>{1, 4}));
}

TEST_F(TweenTest, ATweenMadeDuringAFrameBeginsThereWithoutAdvancing) {
    Frames(1);
    float value = 0;
    int updates = 0;
    tween::To([] { return 0.f; }, [&](float v) { value = v; }, 1, 1).SetEase(Ease::Linear).OnUpdate([&] { ++updates; });
    EXPECT_EQ(updates, 0);  // nothing happens outside the Tweens phase
    Frames(1);
    EXPECT_EQ(updates, 1);  // began in the next pass; made between frames, it advances with it
    EXPECT_NEAR(value, 0.1f, 1e-4);
}

TEST_F(TweenTest, DelayWaitsAndTheStartIsReadWhenItBegins) {
    tween::MoveX(t, 10, 1).SetEase(Ease::Linear).SetDelay(0.5f);
    Frames(3);
    EXPECT_EQ(t.position().x, 0);
    // Moves the object during the delay. The tween begins at 0.5 s and reads 4 as its start, so
    // halfway is 4 + 6 * 0.5 = 7; a start read at creation would give 5.
    t.SetPosition({4, 0, 0});
    Frames(7);  // 0.5 s into the tween
    EXPECT_NEAR(t.position().x, 7, 1e-4);
}

TEST_F(TweenTest, JumpArcsAboveTheStraightLine) {
    t.SetPosition({0, 1, 0});
    tween::Jump(t, {4, 1, 0}, 2, 2, 1).SetEase(Ease::Linear);
    struct Sample {
        int frames;
        Vec3 at;
    };
    int done = 0;
    // Each of the two jumps takes 0.5 s and adds 2 * 4p(1 - p), with p the progress within that
    // jump. At 0.1 s p is 0.2 and y is 2.28; at 0.3 s p is 0.6 and y is 2.92. At 0.5 s the first
    // jump has landed, back at y = 1.
    for (const Sample& s : {Sample{1, {0.4f, 1 + 2 * 4 * 0.2f * 0.8f, 0}}, Sample{3, {1.2f, 1 + 2 * 4 * 0.6f * 0.4f, 0}},
                            Sample{5, {2, 1, 0}}, Sample{10, {4, 1, 0}}}) {
        Frames(s.frames - done);
        done = s.frames;
        EXPECT_NEAR(t.position().x, s.at.x, 1e-3) << s.frames;
        EXPECT_NEAR(t.position().y, s.at.y, 1e-3) << s.frames;
    }
}

TEST_F(TweenTest, PunchScaleSwingsOutAndSettlesBack) {
    t.SetLocalScale(Vec3(1));
    std::vector<float> xs;
    tween::PunchScale(t, {0.5f, 0.5f, 0}, 1, 2, 0).OnUpdate([&] { xs.push_back(t.localScale().x); });
    Frames(12, 0.02f * 5);
    // Without a sample the loop below would check nothing and pass.
    ASSERT_FALSE(xs.empty());
    float highest = 0;
    for (float x : xs) {
        EXPECT_GE(x, 1 - 1e-5);  // elasticity 0: never below the start
        highest = std::max(highest, x);
    }
    EXPECT_NEAR(highest, 1.5f, 0.05f);  // the first swing reaches the full punch
    EXPECT_NEAR(t.localScale().x, 1, 1e-5);
    EXPECT_NEAR(t.localScale().z, 1, 1e-5);
}

TEST_F(TweenTest, LookAtTurnsToFaceThePoint) {
    // The point lies straight behind an object that faces +z, so this is a half turn.
    tween::LookAt(t, {0, 0, -5}, 0.5f);
    Frames(5);
    EXPECT_NEAR(t.forward().z, -1, 1e-4);
    tween::LookAt(t, {5, 0, 0}, 0);  // immediate, within the next pass
    Frames(1);
    EXPECT_NEAR(t.forward().x, 1, 1e-4);
}

TEST_F(TweenTest, FadeChangesAlphaOnlyAndColorToChangesAll) {
    engine::Color color{1, 0, 0, 1};
    auto get = [&] { return color; };
    auto set = [&](engine::Color c) { color = c; };
    tween::Fade(get, set, 0, 1).SetEase(Ease::Linear);
    Frames(5);
    // The fade has to write alpha onto the colour as it is at that moment. Writing back a whole
    // colour remembered from its start would reset green to 0.
    color.g = 1;  // changed by someone else meanwhile: kept
    Frames(5);
    EXPECT_EQ(color, (engine::Color{1, 1, 0, 0}));
    tween::ColorTo(get, set, {0, 0, 1, 1}, 1).SetEase(Ease::Linear);
    Frames(5);
    EXPECT_NEAR(color.r, 0.5f, 1e-4);
    EXPECT_NEAR(color.b, 0.5f, 1e-4);
    EXPECT_NEAR(color.a, 0.5f, 1e-4);
}

TEST_F(TweenTest, KillingFromInsideItsOwnUpdateIsSafe) {
    tween::Tween self;
    int updates = 0;
    bool completed = false;
    // The callback captures the handle by reference and runs only once frames are stepped, by
    // which time the assignment has been made.
    self = tween::MoveX(t, 1, 1).OnUpdate([&] {
        if (++updates == 3) self.Kill();
    }).OnComplete([&] { completed = true; });
    Frames(20);
    EXPECT_EQ(updates, 3);
    EXPECT_FALSE(completed);
}

TEST_F(TweenTest, RoutinesWaitForATween) {
    struct Host : engine::Component {};
    auto& host = engine::CreateObject("h").AddComponent<Host>();
    bool resumed = false;
    auto tw = tween::MoveX(t, 1, 0.5f);
    // The handle and flag are parameters, not captures: a coroutine keeps its parameters in its
    // own frame, while captures would vanish with this temporary lambda at the end of the
    // statement.
    host.StartRoutine([](tween::Tween w, bool& flag) -> engine::Routine {
        co_await tween::WaitFor(w);
        flag = true;
    }(tw, resumed));
    Frames(4);
    EXPECT_FALSE(resumed);
    // The tween ends on the fifth frame; the sixth leaves room for the routine to resume.
    Frames(2);
    EXPECT_TRUE(resumed);
}

TEST_F(TweenTest, YoyoSequencePlaysBackAndForth) {
    t.SetLocalPosition({0, 0, 0});
    tween::MakeSequence().Append(tween::MoveY(t, 1, 1, tween::Space::Local).SetEase(Ease::Linear)).SetLoops(-1, LoopType::Yoyo);
    // 1.5 s is halfway through the return pass, 2 s is back at 0, and 2.3 s is 0.3 into the third
    // pass, forward again.
    Frames(15);
    EXPECT_NEAR(t.localPosition().y, 0.5f, 1e-4);
    Frames(5);
    EXPECT_NEAR(t.localPosition().y, 0, 1e-4);
    Frames(3);
    EXPECT_NEAR(t.localPosition().y, 0.3f, 1e-4);
}

}  // namespace

namespace {

// What the leak checks read: tweens waiting or running, a sequence once, none after the end,
// a kill or the target's destruction.
TEST(TweenCount, CountsWaitingAndRunningTweensASequenceOnceAndNoneThatEnded) {
    engine::Runtime runtime;
    EXPECT_EQ(tween::ActiveCount(), 0u);
    auto& a = engine::CreateObject("a").transform();
    auto& b = engine::CreateObject("b").transform();
    engine::SceneObject& c = engine::CreateObject("c");
    tween::Scale(a, 2.f, 0.2f);
    tween::Tween killed = tween::MoveX(b, 3.f, 1.f);
    tween::MakeSequence().Append(tween::MoveY(a, 1.f, 0.5f)).Append(tween::MoveZ(a, 1.f, 0.5f));
    tween::Scale(c.transform(), 3.f, 1.f);
    // The scale of a, the move of b, the sequence and the scale of c: four, although the sequence
    // holds two tweens. They count before any frame has run.
    EXPECT_EQ(tween::ActiveCount(), 4u);
    runtime.Frame(0.1f);
    EXPECT_EQ(tween::ActiveCount(), 4u);
    killed.Kill();
    engine::Destroy(c);
    for (int i = 0; i < 3; ++i) runtime.Frame(0.1f);
    EXPECT_EQ(tween::ActiveCount(), 1u);  // the scale ended; the sequence runs
    // Twelve frames in all make 1.2 s, past the sequence's two halves of 0.5 s.
    for (int i = 0; i < 8; ++i) runtime.Frame(0.1f);
    EXPECT_EQ(tween::ActiveCount(), 0u);
}

}  // namespace
