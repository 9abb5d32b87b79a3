/*
 * These tests compare easing functions with values known in advance. tween::Evaluate maps a
 * progress from 0 to 1 to an eased value, which back and elastic eases may push outside that
 * range. Named eases are checked at both ends and at chosen inner points. Authored engine::Curve
 * objects are checked twice, by direct evaluation and through a real tween stepped by the runtime,
 * so both paths must agree.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/Engine.h"
#include "tween/Tween.h"

namespace {

using tween::Ease;

// Kept by hand: an ease added to the enum is not tested at its ends until it is listed here.
const std::vector<Ease> kAll = {
    Ease::Linear,    Ease::InSine,     Ease::OutSine,      Ease::InOutSine,  Ease::InQuad,    Ease::OutQuad,
    Ease::InOutQuad, Ease::InCubic,    Ease::OutCubic,     Ease::InOutCubic, Ease::InQuart,   Ease::OutQuart,
    Ease::InOutQuart, Ease::InQuint,   Ease::OutQuint,     Ease::InOutQuint, Ease::InExpo,    Ease::OutExpo,
    Ease::InOutExpo, Ease::InCirc,     Ease::OutCirc,      Ease::InOutCirc,  Ease::InBack,    Ease::OutBack,
    Ease::InOutBack, Ease::InElastic,  Ease::OutElastic,   Ease::InOutElastic, Ease::InBounce, Ease::OutBounce,
    Ease::InOutBounce,
};

TEST(Ease, EveryEaseStartsAtZeroAndEndsAtOne) {
    for (Ease e : kAll) {
        EXPECT_NEAR(tween::Evaluate(e, 0), 0, 1e-5) << int(e);
        EXPECT_NEAR(tween::Evaluate(e, 1), 1, 1e-5) << int(e);
        // The stored-function form agrees.
        EXPECT_FLOAT_EQ(tween::FunctionOf(e)(0.37f, tween::kDefaultOvershoot, 0), tween::Evaluate(e, 0.37f)) << int(e);
    }
}

TEST(Ease, KnownMidValues) {
    struct Case {
        Ease ease;
        float t;
        float overshoot;
        float period;
        float expected;
    };
    const float o = tween::kDefaultOvershoot;
    // InOutCubic at 0.75 is 1 - 0.5^3 / 2 = 0.9375. InExpo at 0.5 is 2^-5 = 0.03125. InBack with
    // overshoot s is t^2 * ((s + 1) * t - s), so s = 1.70158 gives 0.25 * (1.35079 - 1.70158) =
    // -0.0876975. OutElastic at 0.5 is 1 + 2^-5 * sin(150 degrees) = 1.015625. The in forms of
    // back, bounce and elastic mirror the out forms as 1 - out(1 - t).
    const std::vector<Case> cases = {
        {Ease::Linear, 0.5f, o, 0, 0.5f},
        {Ease::InSine, 0.5f, o, 0, 1 - std::sqrt(0.5f)},
        {Ease::OutSine, 0.5f, o, 0, std::sqrt(0.5f)},
        {Ease::InOutSine, 0.5f, o, 0, 0.5f},
        {Ease::InQuad, 0.5f, o, 0, 0.25f},
        {Ease::OutQuad, 0.5f, o, 0, 0.75f},
        {Ease::InOutQuad, 0.25f, o, 0, 0.125f},
        {Ease::InCubic, 0.5f, o, 0, 0.125f},
        {Ease::OutCubic, 0.5f, o, 0, 0.875f},
        {Ease::InOutCubic, 0.75f, o, 0, 0.9375f},
        {Ease::InQuart, 0.5f, o, 0, 0.0625f},
        {Ease::OutQuint, 0.5f, o, 0, 0.96875f},
        {Ease::InExpo, 0.5f, o, 0, 0.03125f},
        {Ease::OutExpo, 0.5f, o, 0, 0.96875f},
        {Ease::InCirc, 0.5f, o, 0, 1 - std::sqrt(0.75f)},
        {Ease::InBack, 0.5f, o, 0, -0.0876975f},
        {Ease::OutBack, 0.5f, o, 0, 1.0876975f},
        {Ease::InBack, 0.5f, 0, 0, 0.125f},  // no overshoot: a cubic
        {Ease::OutBounce, 0.5f, o, 0, 0.765625f},
        {Ease::InBounce, 0.5f, o, 0, 1 - 0.765625f},
        {Ease::OutElastic, 0.5f, 1, 0.3f, 1.015625f},
        {Ease::InElastic, 0.5f, 1, 0.3f, -0.015625f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(tween::Evaluate(c.ease, c.t, c.overshoot, c.period), c.expected, 1e-5)
            << "ease " << int(c.ease) << " at " << c.t;
}

// Authored curves, evaluated by hand with the Hermite basis: at u = 1/2 the basis is
// h00 = h01 = 1/2, h10 = 1/8, h11 = -1/8; at u = 1/4, h01 = 5/32.
TEST(Ease, AuthoredCurvesEaseATweenAtHandComputedPoints) {
    engine::Runtime runtime;
    struct Case {
        const char* name;
        engine::Curve curve;
        float progress;
        float expected;  // eased progress
    };
    // The last number of a key is the slope leaving it: a slope of 2 adds 2 * 1/8 to the 1/2 from
    // the end value, giving 0.75. Progress is scaled to the time of the last key, so 0.25 on a
    // two-second curve reads it at 0.5 s, halfway through the first segment.
    const std::vector<Case> cases = {
        {"flat ends, middle", engine::Curve({{0, 0, 0, 0}, {1, 1, 0, 0}}), 0.5f, 0.5f},
        {"flat ends, quarter", engine::Curve({{0, 0, 0, 0}, {1, 1, 0, 0}}), 0.25f, 5.f / 32},
        {"steep start", engine::Curve({{0, 0, 0, 2}, {1, 1, 0, 0}}), 0.5f, 2 * 0.125f + 0.5f},
        {"keys over two seconds", engine::Curve({{0, 0, 0, 0}, {1, 1, 0, 0}, {2, 0, 0, 0}}), 0.25f, 0.5f},
        {"keys over two seconds, peak", engine::Curve({{0, 0, 0, 0}, {1, 1, 0, 0}, {2, 0, 0, 0}}), 0.5f, 1.f},
        {"ends on the last key", engine::Curve({{0, 0, 0, 0}, {1, 1, 0, 0}, {2, 0, 0, 0}}), 1.f, 0.f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(tween::Evaluate(c.curve, c.progress), c.expected, 1e-5) << c.name;
        float value = 0;
        tween::To([] { return 0.f; }, [&](float v) { value = v; }, 10.f, 1.f).SetEase(c.curve);
        runtime.Frame(0);  // begins
        // Steps of 0.01 s on a one-second tween, so 0.25 takes 25 frames. Rounding avoids losing a
        // frame to a product just below a whole number.
        for (long i = 0; i < std::lround(c.progress * 100); ++i) runtime.Frame(0.01f);
        EXPECT_NEAR(value, 10 * c.expected, 1e-3) << c.name;
        // The setter refers to value, which dies with this iteration, so the tween must end first.
        // 1.2 s more is enough from any starting progress.
        for (int i = 0; i < 120; ++i) runtime.Frame(0.01f);  // let it finish
    }
}

}  // namespace
