/*
 * Drives particle systems by hand-stepped frames to pin down their colour choice, their life cycle
 * and how commands travel down a hierarchy. Two states are kept apart throughout: playing, which a
 * stop ends at once, and alive, which lasts until the last particles are gone. The stop action
 * runs only when a system is no longer alive.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Engine.h"
#include "engine/Particles.h"

namespace {

using engine::Color;
using engine::ParticleSystem;

TEST(Particles, EachPlayDrawsAStartColourBetweenTheTwoColours) {
    const Color a{1, 0, 0, 1}, b{0, 0.5f, 1, 0.5f};
    std::vector<Color> first;
    // Two runtimes with the same seed must give the same 200 colours. The runtime is local to the
    // loop body, so the first is gone before the second starts.
    for (int round = 0; round < 2; ++round) {
        engine::Runtime runtime({.seed = 42});
        auto& ps = engine::CreateObject("Death").AddComponent<ParticleSystem>();
        ps.startColor = {a, b, true};
        std::vector<Color> seen;
        for (int i = 0; i < 200; ++i) {
            ps.Play();
            const Color c = ps.currentStartColor();
            // On the segment from a to b: one blend for every channel.
            const float t = (c.r - a.r) / (b.r - a.r);
            EXPECT_GE(t, 0.f);
            EXPECT_LE(t, 1.f);
            EXPECT_NEAR(c.g, a.g + t * (b.g - a.g), 1e-5f);
            EXPECT_NEAR(c.b, a.b + t * (b.b - a.b), 1e-5f);
            EXPECT_NEAR(c.a, a.a + t * (b.a - a.a), 1e-5f);
            seen.push_back(c);
        }
        EXPECT_NE(seen.front(), seen.back());
        if (round == 0) first = seen;
        else EXPECT_EQ(seen, first);  // the seed decides
    }
    engine::Runtime runtime;
    auto& single = engine::CreateObject("Frost").AddComponent<ParticleSystem>();
    // With the flag false the second colour is ignored.
    single.startColor = {a, b, false};
    single.Play();
    EXPECT_EQ(single.currentStartColor(), a);
}

TEST(Particles, ASystemPlaysForItsDurationPlusLifetimeThenStopsItself) {
    engine::Runtime runtime;
    auto& o = engine::CreateObject("Frost");
    auto& ps = o.AddComponent<ParticleSystem>();
    ps.playOnEnable = false;
    ps.duration = 1;
    ps.startLifetime = 0.5f;
    ps.stopAction = engine::StopAction::Disable;
    ps.Play();
    runtime.Frame(0.f);
    // At 1.4 s emission has ended (duration 1), but a particle born near the end lives until 1.5
    // s.
    for (int i = 0; i < 14; ++i) runtime.Frame(0.1f);
    EXPECT_TRUE(ps.isPlaying());
    EXPECT_FALSE(ps.isEmitting());
    runtime.Frame(0.1f);
    // The extra 0.01 s carries the clock past 1.5 s even if the summed 0.1f steps fall slightly
    // short.
    runtime.Frame(0.01f);
    EXPECT_FALSE(ps.isPlaying());
    EXPECT_FALSE(ps.isAlive());
    EXPECT_FALSE(o.activeSelf());  // its stop action
}

TEST(Particles, StopEndsThePlayAndTheParticlesOutLiveTheirLifetime) {
    engine::Runtime runtime;
    auto& o = engine::CreateObject("Aura");
    auto& ps = o.AddComponent<ParticleSystem>();
    ps.looping = true;
    ps.startLifetime = 1;
    ps.stopAction = engine::StopAction::Destroy;
    runtime.Frame(0.f);  // plays on enable
    for (int i = 0; i < 100; ++i) runtime.Frame(0.1f);
    EXPECT_TRUE(ps.isPlaying());  // looping: never ends by itself
    ps.Stop();
    EXPECT_FALSE(ps.isPlaying());
    EXPECT_TRUE(ps.isAlive());
    for (int i = 0; i < 9; ++i) runtime.Frame(0.1f);
    EXPECT_TRUE(ps.isAlive());
    runtime.Frame(0.11f);
    // Looked up by name because the object has been destroyed by now, which leaves the references
    // to it and its system dangling.
    EXPECT_EQ(runtime.scene().FindByName("Aura"), nullptr);
}

TEST(Particles, PlayAndStopReachTheSystemsBelowAndRunOnGameTime) {
    engine::Runtime runtime;
    auto& root = engine::CreateObject("Effect");
    auto& top = root.AddComponent<ParticleSystem>();
    auto& inner = engine::CreateObject("Sparks", &root.transform()).AddComponent<ParticleSystem>();
    auto& deep = engine::CreateObject("Smoke", &inner.transform()).AddComponent<ParticleSystem>();
    for (auto* ps : {&top, &inner, &deep}) ps->playOnEnable = false;
    top.Play();
    EXPECT_TRUE(inner.isPlaying());
    EXPECT_TRUE(deep.isPlaying());
    // Unlike the plain Stop(), this one reaches the grandchild and leaves it not alive at once.
    top.Stop(true, true);
    EXPECT_FALSE(deep.isAlive());
    top.Play(false);
    EXPECT_FALSE(inner.isPlaying());
    // At scale 0 the 100 frames add no game time, so the system stays playing at time 0.
    engine::Time::SetScale(0);
    runtime.Frame(0.f);
    for (int i = 0; i < 100; ++i) runtime.Frame(0.1f);
    EXPECT_EQ(top.time(), 0);
    EXPECT_TRUE(top.isPlaying());
}

}  // namespace
