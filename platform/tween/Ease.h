// Easing curves: the standard named set (with overshoot, amplitude and period where they apply)
// and authored keyframe curves. Each maps progress 0..1 to eased progress, 0 -> 0 and 1 -> 1.
#pragma once

#include "engine/Curve.h"

namespace tween {

enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};

// What a tween uses when no ease is set (sequences and punches use Linear).
inline constexpr Ease kDefaultEase = Ease::OutQuad;
// Overshoot of the Back eases; for the Elastic ones the same parameter is the amplitude.
inline constexpr float kDefaultOvershoot = 1.70158f;

// `overshootOrAmplitude`: Back overshoot (0 gives a plain cubic) or Elastic amplitude (below 1
// counts as 1). `period`: Elastic period, 0 for the usual one. Input is not clamped.
float Evaluate(Ease ease, float t, float overshootOrAmplitude = kDefaultOvershoot, float period = 0);

// The same as a plain function pointer, for code that stores "the function of an ease".
using EaseFunction = float (*)(float t, float overshootOrAmplitude, float period);
EaseFunction FunctionOf(Ease ease);

// An authored curve as an ease: progress 0..1 spans the curve from its first to its last key.
float Evaluate(const engine::Curve& curve, float t);

}  // namespace tween
