/*
 * Turns a 128-bit state into uniform numbers, and shapes those into ranges and points. Everything
 * draws through NextU32, so the same seed and the same order of calls give the same sequence.
 */
#include "engine/Random.h"

#include <cmath>

#include "engine/Runtime.h"

namespace engine {
namespace {
std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}
}  // namespace

Random::Random(std::uint64_t seed) { Seed(seed); }

void Random::Seed(std::uint64_t seed) {
    // SplitMix advances seed and maps different inputs to different outputs, so the two words
    // differ and cannot both be zero, a state xorshift would never leave.
    state_[0] = SplitMix(seed);
    state_[1] = SplitMix(seed);
}

std::uint32_t Random::NextU32() {
    // xorshift128+: small, fast and identical on every platform.
    std::uint64_t s1 = state_[0];
    const std::uint64_t s0 = state_[1];
    state_[0] = s0;
    s1 ^= s1 << 23;
    state_[1] = s1 ^ s0 ^ (s1 >> 18) ^ (s0 >> 5);
    return static_cast<std::uint32_t>((state_[1] + s0) >> 32);
}

// The top 24 bits fit a float exactly; the largest, 16777215, divided by itself gives 1.
float Random::Value() { return static_cast<float>(NextU32() >> 8) / static_cast<float>((1u << 24) - 1); }

double Random::NextDouble() {
    const std::uint64_t hi = NextU32() >> 5, lo = NextU32() >> 6;
    // Joins 27 high and 26 low bits into 53, so the largest result is (2^53 - 1) / 2^53.
    return (static_cast<double>(hi) * 67108864.0 + static_cast<double>(lo)) / 9007199254740992.0;
}

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Widened first, as max - min can overflow an int.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    return static_cast<int>(min + static_cast<std::int64_t>(NextU32() % span));
}

Vec3 Random::InsideUnitSphere() {
    for (;;) {
        Vec3 v{Range(-1.f, 1.f), Range(-1.f, 1.f), Range(-1.f, 1.f)};
        if (glm::dot(v, v) <= 1.f) return v;
    }
}

Vec3 Random::OnUnitSphere() {
    for (;;) {
        Vec3 v = InsideUnitSphere();
        const float len = glm::length(v);
        // Redraws near the centre, where dividing by the length is inaccurate or impossible.
        if (len > 1e-3f) return v / len;
    }
}

Vec2 Random::InsideUnitCircle() {
    for (;;) {
        Vec2 v{Range(-1.f, 1.f), Range(-1.f, 1.f)};
        if (glm::dot(v, v) <= 1.f) return v;
    }
}

Random& Random::Shared() { return Runtime::Current().random(); }

}  // namespace engine
