/*
 * Drives an engine::Runtime by hand, one Frame(dt) at a time, and checks what components, handles,
 * scenes, posted work and input look like between frames. The free functions such as
 * engine::CreateObject and engine::Time::SetScale take no runtime argument, so a Runtime has to be
 * alive in the test before they are called. Counter is the shared probe: its lifecycle callbacks
 * append to a log the test owns, while its frame callbacks bump counters. Deferred requests
 * (Destroy, LoadScene, Post) are checked once before and once after the frame that carries them
 * out.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/Engine.h"

namespace {

// Lifecycle notes are dropped while log is null, so a test that cares about their order must
// attach the log before the first callback can run.
struct Counter : engine::Component {
    std::vector<std::string>* log = nullptr;
    int frames = 0, steps = 0, lates = 0;
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnFrame() override { ++frames; }
    void OnLateFrame() override { ++lates; }
    void OnPhysicsStep() override { ++steps; }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void Note(const char* what) {
        if (log) log->push_back(what);
    }
};

struct Plain : engine::Component {};

TEST(FrameLoop, PhysicsStepsFollowScaledTimeAtFiftyHertz) {
    // The expected count is frames * dt * scale * 50: 60 frames of 1/60 s at scale 0.5 give 0.5 s
    // of game time and 25 steps, while 30 frames of 1/30 s at scale 2 give 100.
    struct Case {
        float scale;
        int frames;
        float dt;
        int steps;
    };
    for (const Case& c : {Case{1, 60, 1 / 60.f, 50}, Case{0, 60, 1 / 60.f, 0}, Case{0.5f, 60, 1 / 60.f, 25},
                          Case{2, 30, 1 / 30.f, 100}}) {
        engine::Runtime runtime;
        auto& counter = engine::CreateObject("c").AddComponent<Counter>();
        engine::Time::SetScale(c.scale);
        for (int i = 0; i < c.frames; ++i) runtime.Frame(c.dt);
        // One step of slack, because the summed float deltas may land just short of or just past
        // the last step boundary. The frame count is exact, also at scale 0, since OnFrame does
        // not depend on game time passing.
        EXPECT_NEAR(counter.steps, c.steps, 1) << "scale " << c.scale;
        EXPECT_EQ(counter.frames, c.frames);
    }
}

TEST(FrameLoop, OnlyComponentsThatOverrideAFrameCallbackJoinItsList) {
    // The mask comes from the type alone, with no runtime or instance. Counter's lifecycle
    // overrides must add no bit, as its mask is compared for equality with the three frame bits.
    EXPECT_EQ(engine::detail::CallbackMaskOf<Plain>(), 0u);
    EXPECT_EQ(engine::detail::CallbackMaskOf<Counter>(),
              engine::kCallsFrame | engine::kCallsLateFrame | engine::kCallsPhysicsStep);
}

TEST(FrameLoop, LifecycleOrderAcrossActivationAndDestruction) {
    std::vector<std::string> log;  // outlives the runtime, whose teardown still reports
    engine::Runtime runtime;
    auto& object = engine::CreateObject("o");
    // Switching the object off first leaves time to attach the log, so no callback can slip past
    // while it is still null.
    object.SetActive(false);
    auto& c = object.AddComponent<Counter>();
    c.log = &log;
    EXPECT_TRUE(log.empty());  // nothing runs on an inactive object
    object.SetActive(true);
    runtime.Frame(0.02f);
    // This is where "disable" comes from. The list holds it once, so destroying an object that is
    // already inactive must not report it again.
    object.SetActive(false);
    engine::Destroy(object);
    runtime.Frame(0.02f);
    EXPECT_EQ(log, (std::vector<std::string>{"create", "enable", "start", "disable", "destroy"}));
}

TEST(FrameLoop, CreationRunsOnFirstActivationBeforeEnable) {
    std::vector<std::string> log;  // outlives the runtime, whose teardown still reports
    engine::Runtime runtime;
    auto& parent = engine::CreateObject("parent");
    parent.SetActive(false);
    // The child is active itself and held back only by its parent. No frame runs in this test,
    // which is why the expected list stops before "start".
    auto& child = engine::CreateObject("child", &parent.transform());
    auto& c = child.AddComponent<Counter>();
    c.log = &log;
    parent.SetActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"create", "enable"}));
    EXPECT_TRUE(c.IsActiveAndEnabled());
}

TEST(FrameLoop, ComponentsEnabledDuringAFrameStartBeforeTheirFirstFrameCallback) {
    struct Spawner : engine::Component {
        Counter* spawned = nullptr;
        void OnFrame() override {
            // The null check keeps the second frame from spawning another counter and replacing
            // the one whose frames are being counted.
            if (!spawned) spawned = &engine::CreateObject("late").AddComponent<Counter>();
        }
    };
    engine::Runtime runtime;
    auto& spawner = engine::CreateObject("s").AddComponent<Spawner>();
    runtime.Frame(0.02f);
    ASSERT_NE(spawner.spawned, nullptr);
    EXPECT_EQ(spawner.spawned->frames, 0);
    runtime.Frame(0.02f);
    EXPECT_EQ(spawner.spawned->frames, 1);
}

TEST(FrameLoop, HandlesReadAsGoneAfterDestroy) {
    engine::Runtime runtime;
    auto& object = engine::CreateObject("o");
    auto& c = object.AddComponent<Plain>();
    engine::Handle<engine::SceneObject> o(&object);
    engine::Handle<Plain> h(&c);
    // The transform's handle is given the object's life() as well, and is expected to expire
    // together with the object.
    engine::Handle<engine::Transform> t(&object.transform(), object.life());
    engine::Destroy(object);
    EXPECT_TRUE(h);  // destruction happens at the end of the frame
    runtime.Frame(0.02f);
    EXPECT_FALSE(o);
    EXPECT_FALSE(h);
    EXPECT_FALSE(t);
    EXPECT_EQ(h.get(), nullptr);
}

TEST(FrameLoop, DestroyingAParentDestroysItsChildrenAndDelayedDestroyWaitsForGameTime) {
    engine::Runtime runtime;
    auto& parent = engine::CreateObject("p");
    auto& child = engine::CreateObject("c", &parent.transform());
    engine::Handle<engine::SceneObject> c(&child);
    engine::Destroy(parent, 0.5f);
    // Forty frames of 0.1 s are 4 s of real time, far beyond the 0.5 s delay, yet no game time
    // passes and the child stays.
    engine::Time::SetScale(0);
    for (int i = 0; i < 40; ++i) runtime.Frame(0.1f);
    EXPECT_TRUE(c);
    engine::Time::SetScale(1);
    // Six frames make 0.6 s of game time. Five would land on the 0.5 s limit itself, where float
    // rounding could decide the result.
    for (int i = 0; i < 6; ++i) runtime.Frame(0.1f);
    EXPECT_FALSE(c);
}

TEST(FrameLoop, ScenesLoadOnTheNextFrameAndKeepPersistentObjects) {
    engine::Runtime runtime;
    int built = 0;
    runtime.scene().RegisterScene("Develop", [&](engine::SceneManager& scene) {
        ++built;
        scene.CreateObject("from scene");
    });
    auto& keeper = engine::CreateObject("keeper");
    keeper.SetPersistent(true);
    // Neither persistent nor referenced by the new scene, so the load has to destroy this object
    // while "keeper" stays.
    engine::Handle<engine::SceneObject> gone(&engine::CreateObject("gone"));
    runtime.scene().LoadScene("Develop");
    EXPECT_EQ(built, 0);
    runtime.Frame(0.02f);
    EXPECT_EQ(built, 1);
    EXPECT_FALSE(gone);
    EXPECT_NE(runtime.scene().FindByName("keeper"), nullptr);
    EXPECT_NE(runtime.scene().FindByName("from scene"), nullptr);
    EXPECT_EQ(runtime.scene().activeScene(), "Develop");
    // An unregistered name fails at the call itself, although loading a known scene waits for the
    // next frame.
    EXPECT_THROW(runtime.scene().LoadScene("Nowhere"), std::runtime_error);
}

TEST(FrameLoop, MainThreadQueueRunsPostedWorkAtTheNextFrame) {
    engine::Runtime runtime;
    int ran = 0;
    std::thread worker([&] { runtime.mainThread().Post([&] { ++ran; }); });
    // Joining first makes sure the work is queued before the frame runs, and lets this thread read
    // the plain int without a race.
    worker.join();
    EXPECT_EQ(ran, 0);
    runtime.Frame(0.02f);
    EXPECT_EQ(ran, 1);
}

TEST(FrameLoop, InputEdgesLastOneFrameAndBlockingHidesThem) {
    engine::Runtime runtime;
    auto& input = runtime.input();
    input.PressKey(engine::Key::P);
    input.PressJoystick();
    // This vector has length 5 and must read back with length 1.
    input.SetJoystick({3, 4});
    EXPECT_TRUE(input.KeyDown(engine::Key::P));
    EXPECT_NEAR(glm::length(input.joystick()), 1.f, 1e-5f);
    input.SetGameInputBlocked(true);
    EXPECT_FALSE(input.KeyDown(engine::Key::P));
    EXPECT_EQ(input.joystick(), engine::Vec2(0));
    // Unblocked before the frame, so that the false KeyDown below shows the edge expiring and not
    // the block hiding it.
    input.SetGameInputBlocked(false);
    runtime.Frame(0.02f);
    EXPECT_FALSE(input.KeyDown(engine::Key::P));
    // Nothing released the joystick, so it is still held although its pressed edge is over.
    EXPECT_TRUE(input.joystickHeld());
    EXPECT_FALSE(input.joystickPressedThisFrame());
}

}  // namespace
