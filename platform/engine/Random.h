// Seedable uniform random numbers with the engine's range conventions:
// a float range includes both bounds, a whole-number range excludes the upper bound.
#pragma once

#include <cstdint>

#include "engine/Math.h"

namespace engine {

class Random {
public:
    explicit Random(std::uint64_t seed = 0x5eed);

    void Seed(std::uint64_t seed);
    std::uint32_t NextU32();
    float Value();                         // [0, 1]
    double NextDouble();                   // [0, 1)
    float Range(float min, float max);     // [min, max]
    int Range(int min, int max);           // [min, max), min when max <= min
    Vec3 InsideUnitSphere();
    Vec3 OnUnitSphere();
    Vec2 InsideUnitCircle();

    // The running engine's shared generator.
    static Random& Shared();

private:
    std::uint64_t state_[2];
};

}  // namespace engine
