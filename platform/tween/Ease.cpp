/*
 * Turns progress into eased progress without keeping any state. One function template holds the
 * formula of every named ease; it is instantiated once per enumerator, and the results sit in a
 * table indexed by the enum's value, so choosing an ease is an array lookup that yields a plain
 * function pointer. An authored curve bypasses the table and is sampled over the time span of its
 * own keys.
 */
#include "tween/Ease.h"

#include <cmath>
#include <numbers>

namespace tween {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float Pow(float t, int n) {
    float r = 1;
    for (int i = 0; i < n; ++i) r *= t;
    return r;
}
float InPow(float t, int n) { return Pow(t, n); }
float OutPow(float t, int n) { return 1 - Pow(1 - t, n); }
// The factor 2^(n-1) makes the first half reach 0.5 at the middle, where the mirrored second half
// takes over: for n = 3, 4 * 0.125 = 0.5 and 1 - 1 / 2 = 0.5.
float InOutPow(float t, int n) {
    return t < 0.5f ? Pow(2.f, n - 1) * Pow(t, n) : 1 - Pow(-2 * t + 2, n) / 2;
}

float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// Elastic parameters: amplitude a >= 1, period p, phase shift s so the curve meets its ends.
struct Spring {
    float a, p, s;
};
// Chooses s so that a * sin(2 * pi * s / p) is 1, which makes the curves meet their ends. An
// amplitude below 1 would put the asin argument above 1, so it becomes 1, where asin gives a
// quarter period.
Spring SpringOf(float amplitude, float period, float defaultPeriod) {
    const float p = period > 0 ? period : defaultPeriod;
    if (amplitude < 1) return {1, p, p / 4};
    return {amplitude, p, p / (2 * kPi) * std::asin(1 / amplitude)};
}

template <Ease E>
float Fn(float t, float o, float period) {
    switch (E) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine: return std::sin(t * kPi / 2);
        case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InQuad: return InPow(t, 2);
        case Ease::OutQuad: return OutPow(t, 2);
        case Ease::InOutQuad: return InOutPow(t, 2);
        case Ease::InCubic: return InPow(t, 3);
        case Ease::OutCubic: return OutPow(t, 3);
        case Ease::InOutCubic: return InOutPow(t, 3);
        case Ease::InQuart: return InPow(t, 4);
        case Ease::OutQuart: return OutPow(t, 4);
        case Ease::InOutQuart: return InOutPow(t, 4);
        case Ease::InQuint: return InPow(t, 5);
        case Ease::OutQuint: return OutPow(t, 5);
        case Ease::InOutQuint: return InOutPow(t, 5);
        // Without the test the curve would start at 2^-10, about 0.001, instead of 0.
        case Ease::InExpo: return t <= 0 ? 0 : std::pow(2.f, 10 * t - 10);
        case Ease::OutExpo: return t >= 1 ? 1 : 1 - std::pow(2.f, -10 * t);
        case Ease::InOutExpo:
            if (t <= 0) return 0;
            if (t >= 1) return 1;
            return t < 0.5f ? std::pow(2.f, 20 * t - 10) / 2 : (2 - std::pow(2.f, -20 * t + 10)) / 2;
        case Ease::InCirc: return 1 - std::sqrt(std::max(0.f, 1 - t * t));
        case Ease::OutCirc: return std::sqrt(std::max(0.f, 1 - (t - 1) * (t - 1)));
        case Ease::InOutCirc:
            return t < 0.5f ? (1 - std::sqrt(std::max(0.f, 1 - 4 * t * t))) / 2
                            : (std::sqrt(std::max(0.f, 1 - (-2 * t + 2) * (-2 * t + 2))) + 1) / 2;
        case Ease::InBack: return (o + 1) * t * t * t - o * t * t;
        case Ease::OutBack: {
            const float u = t - 1;
            return 1 + (o + 1) * u * u * u + o * u * u;
        }
        case Ease::InOutBack: {
            const float s = o * 1.525f;
            if (t < 0.5f) return (2 * t) * (2 * t) * ((s + 1) * 2 * t - s) / 2;
            const float u = 2 * t - 2;
            return (u * u * ((s + 1) * u + s) + 2) / 2;
        }
        case Ease::InElastic: {
            if (t <= 0) return 0;
            if (t >= 1) return 1;
            const Spring k = SpringOf(o, period, 0.3f);
            const float u = t - 1;
            return -(k.a * std::pow(2.f, 10 * u) * std::sin((u - k.s) * 2 * kPi / k.p));
        }
        case Ease::OutElastic: {
            if (t <= 0) return 0;
            if (t >= 1) return 1;
            const Spring k = SpringOf(o, period, 0.3f);
            return k.a * std::pow(2.f, -10 * t) * std::sin((t - k.s) * 2 * kPi / k.p) + 1;
        }
        case Ease::InOutElastic: {
            if (t <= 0) return 0;
            if (t >= 1) return 1;
            const Spring k = SpringOf(o, period, 0.45f);
            // u runs from -1 to 1: the swing grows up to the middle, then decays, and both
            // branches give 0.5 at u = 0.
            const float u = 2 * t - 1;
            if (u < 0) return -0.5f * k.a * std::pow(2.f, 10 * u) * std::sin((u - k.s) * 2 * kPi / k.p);
            return 0.5f * k.a * std::pow(2.f, -10 * u) * std::sin((u - k.s) * 2 * kPi / k.p) + 1;
        }
        case Ease::InBounce: return 1 - OutBounce(1 - t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce: return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    }
    return t;
}

// Indexed by the enum's value, so the order must follow the declaration of Ease exactly; the
// assert below checks only the number of entries.
constexpr EaseFunction kFunctions[] = {
    Fn<Ease::Linear>,
    Fn<Ease::InSine>, Fn<Ease::OutSine>, Fn<Ease::InOutSine>,
    Fn<Ease::InQuad>, Fn<Ease::OutQuad>, Fn<Ease::InOutQuad>,
    Fn<Ease::InCubic>, Fn<Ease::OutCubic>, Fn<Ease::InOutCubic>,
    Fn<Ease::InQuart>, Fn<Ease::OutQuart>, Fn<Ease::InOutQuart>,
    Fn<Ease::InQuint>, Fn<Ease::OutQuint>, Fn<Ease::InOutQuint>,
    Fn<Ease::InExpo>, Fn<Ease::OutExpo>, Fn<Ease::InOutExpo>,
    Fn<Ease::InCirc>, Fn<Ease::OutCirc>, Fn<Ease::InOutCirc>,
    Fn<Ease::InBack>, Fn<Ease::OutBack>, Fn<Ease::InOutBack>,
    Fn<Ease::InElastic>, Fn<Ease::OutElastic>, Fn<Ease::InOutElastic>,
    Fn<Ease::InBounce>, Fn<Ease::OutBounce>, Fn<Ease::InOutBounce>,
};
static_assert(std::size(kFunctions) == static_cast<size_t>(Ease::InOutBounce) + 1);

}  // namespace

EaseFunction FunctionOf(Ease ease) {
    // A negative value wraps to a huge index, so one comparison sends every out-of-range ease to
    // Linear.
    const auto i = static_cast<size_t>(ease);
    return i < std::size(kFunctions) ? kFunctions[i] : kFunctions[0];
}

float Evaluate(Ease ease, float t, float overshootOrAmplitude, float period) {
    return FunctionOf(ease)(t, overshootOrAmplitude, period);
}

// Keys spanning times 2 to 6 are sampled at 3 for t = 0.25. A curve without keys leaves progress
// as it is. The keys must be in time order, since the first and last give the span.
float Evaluate(const engine::Curve& curve, float t) {
    const auto& keys = curve.keys();
    if (keys.empty()) return t;
    const float first = keys.front().time, last = keys.back().time;
    return curve.Evaluate(first + (last - first) * t);
}

}  // namespace tween
