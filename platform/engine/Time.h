// Game time, real time and the time scale of the running engine, read through static accessors.
// Inside a physics step, Delta() is the fixed step, as callbacks there expect.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

namespace engine {

struct TimeState {
    double time = 0;            // game time: scaled, stops at time scale 0
    double realTime = 0;        // since start-up, whatever the time scale
    double fixedTime = 0;       // game time reached by physics steps
    float deltaTime = 0;        // scaled
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    float fixedDeltaTime = 0.02f;  // 50 Hz physics
    float maximumDeltaTime = 1.f / 3.f;
    std::int64_t frameCount = 0;
    bool inPhysicsStep = false;
};

class Time {
public:
    static float Delta();          // scaled frame delta (fixed step inside a physics step)
    static float UnscaledDelta();
    static double Now();           // game time
    static double RealNow();       // real time since start-up
    static float Scale();
    static void SetScale(float scale);
    static float FixedDelta();
    static std::int64_t FrameCount();
    static TimeState& State();
};

// Calendar time as the player's device sees it. Injectable so tests can move it.
class WallClock {
public:
    using TimePoint = std::chrono::system_clock::time_point;
    using Source = std::function<TimePoint()>;

    static TimePoint Now();
    // Offset of local time from UTC, in seconds.
    static std::int64_t LocalOffsetSeconds();
    static void Set(Source source, std::int64_t localOffsetSeconds = 0);
    static void Reset();
};

}  // namespace engine
