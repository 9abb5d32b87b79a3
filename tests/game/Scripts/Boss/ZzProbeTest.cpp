#include <chrono>
#include <cstdio>
#include "game/Scripts/Boss/BossWorld.h"
namespace BossTests { namespace {
struct Probe : BossWorld {};
TEST_F(Probe, Speed) {
    OpenGame(); StartRun();
    auto t0 = std::chrono::steady_clock::now();
    for (int s = 50; s <= 100; s += 10) {
        RunTo(runStart + s, 0.1f);
        double el = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        std::fprintf(stderr, "game %d s: real %.1f s, units %zu, objects %zu\n", s, el, Enemies().Units.size(), rt.scene().objectCount());
    }
}
}}
