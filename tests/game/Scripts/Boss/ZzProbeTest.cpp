/*
 * Runs a started game for 400 frames of 0.1 s and prints game time, time scale, wall time, live
 * units and scene objects to stderr every twentieth frame, asserting nothing.
 */
#include <chrono>
#include <cstdio>
#include "game/Scripts/Boss/BossWorld.h"
namespace BossTests { namespace {
struct Probe : BossWorld {};
TEST_F(Probe, Speed) {
    OpenGame(); StartRun();
    auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < 400; ++i) {
        rt.Frame(0.1f);
        if (i % 20 == 0) {
            double el = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
            std::fprintf(stderr, "frame %d now %.2f scale %.2f real %.2f units %zu objects %zu\n", i, engine::Time::Now(), engine::Time::Scale(), el, Enemies().Units.size(), rt.scene().objectCount());
        }
    }
}
}}
