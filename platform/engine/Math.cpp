/*
 * Implements the engine's rotation, movement and colour helpers on top of glm. Angles cross the
 * interface in degrees and are converted to radians inside. Near-zero lengths and rounding just
 * past 1 are caught before a division, asin or acos could yield NaN.
 */
#include "engine/Math.h"

#include <algorithm>
#include <cmath>

namespace engine {

Quat FromEuler(Vec3 degrees) {
    const Vec3 r = glm::radians(degrees);
    const Quat qy = glm::angleAxis(r.y, kUp);
    const Quat qx = glm::angleAxis(r.x, kRight);
    const Quat qz = glm::angleAxis(r.z, kForward);
    // Quaternion products apply right to left: z first, y last. ToEuler depends on this order.
    return glm::normalize(qy * qx * qz);
}

Vec3 ToEuler(Quat q) {
    // Inverse of FromEuler's y * x * z order.
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    const float sx = std::clamp(-m[2][1], -1.f, 1.f);
    float x = std::asin(sx);
    float y, z;
    // Near x = ±90 degrees, y and z turn about the same axis, so the other branch puts the whole
    // turn into y and sets z to 0.
    if (std::abs(sx) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    }
    auto wrap = [](float d) {
        // Brings angles into one positive turn: -30 becomes 330.
        d = std::fmod(d, 360.f);
        return d < 0 ? d + 360.f : d;
    };
    return {wrap(glm::degrees(x)), wrap(glm::degrees(y)), wrap(glm::degrees(z))};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    if (glm::length(forward) < 1e-6f) return Identity();
    const Vec3 f = glm::normalize(forward);
    Vec3 r = glm::cross(up, f);
    // `up` is parallel to `forward` here, so another axis is used: world up, or world forward when
    // looking almost straight up or down.
    if (glm::length(r) < 1e-6f) r = glm::cross(std::abs(f.y) < 0.99f ? kUp : kForward, f);
    r = glm::normalize(r);
    const Vec3 u = glm::cross(f, r);
    glm::mat3 m(r, u, f);
    return glm::normalize(glm::quat_cast(m));
}

float AngleBetween(Quat a, Quat b) {
    // q and -q are the same rotation, so the sign is dropped; this yields the shorter angle, at
    // most 180.
    const float d = std::min(std::abs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.f);
    return glm::degrees(2.f * std::acos(d));
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = AngleBetween(from, to);
    if (angle <= 1e-4f) return to;
    // For a 90 degree gap and a 30 degree limit, t is 1/3; the cap at 1 prevents overshoot.
    const float t = std::min(1.f, maxDegrees / angle);
    return glm::normalize(glm::slerp(from, to, t));
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDistance) {
    const Vec3 delta = target - current;
    const float dist = glm::length(delta);
    if (dist <= maxDistance || dist < 1e-9f) return target;
    return current + delta / dist * maxDistance;
}

Vec3 SafeNormalize(Vec3 v) {
    const float len = glm::length(v);
    return len > 1e-6f ? v / len : Vec3(0);
}

float Distance(Vec3 a, Vec3 b) { return glm::length(a - b); }
float Clamp01(float v) { return std::clamp(v, 0.f, 1.f); }
float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
// Also works for a falling range: a = 10, b = 0, v = 5 gives 0.5.
float InverseLerp(float a, float b, float v) { return a == b ? 0.f : Clamp01((v - a) / (b - a)); }

Color ColorFromHex(unsigned rgb, float alpha) {
    // 0xFF8000 gives red 1, green 128 / 255 (about 0.5) and blue 0.
    return {((rgb >> 16) & 0xFF) / 255.f, ((rgb >> 8) & 0xFF) / 255.f, (rgb & 0xFF) / 255.f, alpha};
}

}  // namespace engine
