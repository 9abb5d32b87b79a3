// The headless runner: plays the game without a window, stepping the frame loop at a fixed rate.
#include <cstdio>
#include <cstring>

#include "engine/Engine.h"

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--help")) {
            std::puts("usage: survivor-headless [--help]");
            return 0;
        }
    }
    engine::Runtime runtime;
    for (int frame = 0; frame < 60; ++frame) runtime.Frame(1.f / 60.f);
    std::fprintf(stderr, "engine loop ran %lld frames\n", static_cast<long long>(engine::Time::FrameCount()));
    return 0;
}
