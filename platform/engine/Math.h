// The 3D maths vocabulary of the engine (glm) and the few helpers every layer needs.
// World axes: x right, y up, z forward; the ground is the plane y = 0.
#pragma once

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Color = glm::vec4;  // r, g, b, a in [0, 1]

inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kForward{0, 0, 1};

inline Quat Identity() { return Quat(1, 0, 0, 0); }

// Rotation from Euler angles in degrees, applied z, then x, then y (yaw last).
Quat FromEuler(Vec3 degrees);
Vec3 ToEuler(Quat rotation);
// Rotation whose forward is `forward` and whose up is as close to `up` as possible.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
// Rotates `from` toward `to` by at most `maxDegrees`.
Quat RotateTowards(Quat from, Quat to, float maxDegrees);
float AngleBetween(Quat a, Quat b);  // degrees
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDistance);
// Normalised vector, or zero for a zero-length input (the convention steering relies on).
Vec3 SafeNormalize(Vec3 v);
float Distance(Vec3 a, Vec3 b);
// x and z only: distances on the ground.
inline Vec3 Flat(Vec3 v) { return {v.x, 0.f, v.z}; }
float Clamp01(float v);
float Lerp(float a, float b, float t);
float InverseLerp(float a, float b, float v);
Color ColorFromHex(unsigned rgb, float alpha = 1.f);

}  // namespace engine
