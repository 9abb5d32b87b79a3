/*
 * Builds world-space shapes and tests pairs of them for overlap, contact normal and depth. The
 * Make functions also store an axis-aligned box, which Penetration uses to reject distant pairs
 * first. Round pairs and sphere against box are solved directly; capsule against box and box
 * against box go through Bullet's GJK and EPA. The normal points from b towards a, the depth is
 * how far a must move along it, and both are written only when the result is true.
 */
#include "physics/Shapes.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

#include <algorithm>
#include <cmath>
#include <optional>

namespace physics::detail {
namespace {

constexpr float kEpsilon = 1e-6f;

bool IsRound(const WorldShape& s) { return s.kind != ShapeKind::Box; }

// A direction to separate two coincident centres by: away in the ground plane, else sideways.
Vec3 FallbackNormal(Vec3 from, Vec3 to) {
    Vec3 d = engine::Flat(to - from);
    const float len = glm::length(d);
    return len > kEpsilon ? d / len : Vec3(1, 0, 0);
}

// Sphere or capsule against sphere or capsule: both are a core segment with a radius.
bool RoundPenetration(const WorldShape& a, const WorldShape& b, Vec3& normal, float& depth) {
    Vec3 onA, onB;
    ClosestOnSegments(a.p0, a.p1, b.p0, b.p1, onA, onB);
    const Vec3 d = onA - onB;
    const float dist2 = glm::dot(d, d);
    const float reach = a.radius + b.radius;
    // Touching counts as overlap. Radii 1 and 0.5 with cores 1.2 apart give a depth of 0.3.
    if (dist2 > reach * reach) return false;
    const float dist = std::sqrt(dist2);
    depth = reach - dist;
    // Cores that cross leave no direction between their closest points, so the centres decide.
    normal = dist > kEpsilon ? d / dist : FallbackNormal(CentreOf(b), CentreOf(a));
    return true;
}

// A sphere (a capsule with no core) against a box, exactly.
bool SphereBoxPenetration(Vec3 centre, float radius, const WorldShape& box, Vec3& normal, float& depth) {
    // Works in the box's own frame, where the closest point is a clamp per axis. The conjugate is
    // the inverse only for a unit quaternion.
    const Quat inv = glm::conjugate(box.rotation);
    const Vec3 local = inv * (centre - box.p0);
    const Vec3 closest = glm::clamp(local, -box.half, box.half);
    const Vec3 d = local - closest;
    const float dist2 = glm::dot(d, d);
    if (dist2 > radius * radius) return false;
    // A centre inside the box is its own closest point, so d is zero and gives no normal; that
    // case goes on to the face search.
    if (dist2 > kEpsilon * kEpsilon) {
        const float dist = std::sqrt(dist2);
        depth = radius - dist;
        normal = box.rotation * (d / dist);
        return true;
    }
    // The centre is inside: leave through the nearest face.
    int axis = 0;
    float best = box.half.x - std::abs(local.x);
    for (int i = 1; i < 3; ++i) {
        const float gap = box.half[i] - std::abs(local[i]);
        if (gap < best) {
            best = gap;
            axis = i;
        }
    }
    Vec3 n(0);
    n[axis] = local[axis] < 0 ? -1.f : 1.f;
    normal = box.rotation * n;
    // The whole sphere has to clear the face: a centre 0.2 inside it with radius 0.5 gives 0.7.
    depth = radius + best;
    return true;
}

btVector3 Bt(Vec3 v) { return {v.x, v.y, v.z}; }
Vec3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

// Bullet's convex form of a shape, built on the stack for one test.
struct ConvexOf {
    std::optional<btSphereShape> sphere;
    std::optional<btCapsuleShape> capsule;
    std::optional<btBoxShape> box;
    btTransform frame;
    // Points into one of the optionals above, so a copy of this struct would still point into the
    // original.
    btConvexShape* shape = nullptr;

    explicit ConvexOf(const WorldShape& s) {
        const Vec3 c = CentreOf(s);
        frame = btTransform(btQuaternion(s.rotation.x, s.rotation.y, s.rotation.z, s.rotation.w), Bt(c));
        switch (s.kind) {
            case ShapeKind::Box: {
                box.emplace(Bt(glm::max(s.half, Vec3(1e-4f))));
                const float smallest = std::min({s.half.x, s.half.y, s.half.z});
                // Bullet takes the margin out of the half extents, so it has to be smaller than
                // the thinnest one: a half of 0.05 gets a margin of 0.025.
                if (smallest < 0.08f) box->setMargin(std::max(smallest * 0.5f, 1e-5f));
                shape = &*box;
                break;
            }
            default: {
                const float core = glm::length(s.p1 - s.p0);
                if (core < kEpsilon) {
                    sphere.emplace(std::max(s.radius, 1e-5f));
                    shape = &*sphere;
                } else {
                    // Bullet's capsule height is the distance between the cap centres, without the
                    // caps, and runs along y as in MakeCapsule.
                    capsule.emplace(std::max(s.radius, 1e-5f), core);
                    shape = &*capsule;
                }
            }
        }
    }
};

// Signed distance (negative inside) and the normal on b pointing towards a.
bool GjkDistance(const WorldShape& a, const WorldShape& b, float& distance, Vec3& normalOnB) {
    ConvexOf ca(a), cb(b);
    btVoronoiSimplexSolver simplex;
    // GJK measures the gap between separate shapes; EPA supplies the depth once they overlap.
    btGjkEpaPenetrationDepthSolver epa;
    btGjkPairDetector gjk(ca.shape, cb.shape, &simplex, &epa);
    btDiscreteCollisionDetectorInterface::ClosestPointInput input;
    input.m_transformA = ca.frame;
    input.m_transformB = cb.frame;
    btPointCollector out;
    gjk.getClosestPoints(input, out, nullptr);
    if (!out.m_hasResult) return false;
    distance = out.m_distance;
    normalOnB = FromBt(out.m_normalOnBInWorld);
    return true;
}

}  // namespace

Vec3 ClosestOnSegment(Vec3 a, Vec3 b, Vec3 p) {
    const Vec3 ab = b - a;
    const float len2 = glm::dot(ab, ab);
    if (len2 < kEpsilon * kEpsilon) return a;
    // For a segment from 0 to 4 on x and a point at x = 6, t is 24 / 16 = 1.5, clamped to 1, which
    // gives the end b.
    const float t = std::clamp(glm::dot(p - a, ab) / len2, 0.f, 1.f);
    return a + ab * t;
}

// Finds s along the first segment and t along the second, each from 0 to 1. Here a and e are
// squared lengths, so a segment up to about 0.001 long is treated as a point, which also avoids
// dividing by zero.
void ClosestOnSegments(Vec3 p0, Vec3 p1, Vec3 q0, Vec3 q1, Vec3& onP, Vec3& onQ) {
    const Vec3 d1 = p1 - p0, d2 = q1 - q0, r = p0 - q0;
    const float a = glm::dot(d1, d1), e = glm::dot(d2, d2), f = glm::dot(d2, r);
    float s = 0, t = 0;
    if (a <= kEpsilon && e <= kEpsilon) {
        onP = p0;
        onQ = q0;
        return;
    }
    if (a <= kEpsilon) {
        t = std::clamp(f / e, 0.f, 1.f);
    } else {
        const float c = glm::dot(d1, r);
        if (e <= kEpsilon) {
            s = std::clamp(-c / a, 0.f, 1.f);
        } else {
            const float b = glm::dot(d1, d2);
            const float denom = a * e - b * b;
            // Nearly parallel segments have no single best s, so 0 is taken and t follows from it.
            s = denom > kEpsilon ? std::clamp((b * f - c * e) / denom, 0.f, 1.f) : 0.f;
            t = (b * s + f) / e;
            // Once t is clamped to an end, the earlier s no longer fits, so it is solved again for
            // that end point and clamped too.
            if (t < 0) {
                t = 0;
                s = std::clamp(-c / a, 0.f, 1.f);
            } else if (t > 1) {
                t = 1;
                s = std::clamp((b - c) / a, 0.f, 1.f);
            }
        }
    }
    onP = p0 + d1 * s;
    onQ = q0 + d2 * t;
}

WorldShape MakeSphere(Vec3 centre, float radius) {
    WorldShape s;
    s.kind = ShapeKind::Sphere;
    // Equal end points make a sphere a capsule without a core, so the segment code handles both.
    s.p0 = s.p1 = centre;
    s.radius = radius;
    s.box = {centre - Vec3(radius), centre + Vec3(radius)};
    return s;
}

WorldShape MakeCapsule(Vec3 centre, Quat rotation, float radius, float halfCore) {
    WorldShape s;
    s.kind = ShapeKind::Capsule;
    // halfCore runs from the centre to a cap centre, so the full height is 2 * (halfCore +
    // radius).
    const Vec3 axis = rotation * Vec3(0, halfCore, 0);
    s.p0 = centre - axis;
    s.p1 = centre + axis;
    s.radius = radius;
    s.rotation = rotation;
    s.box = {glm::min(s.p0, s.p1) - Vec3(radius), glm::max(s.p0, s.p1) + Vec3(radius)};
    return s;
}

WorldShape MakeBox(Vec3 centre, Quat rotation, Vec3 half) {
    WorldShape s;
    s.kind = ShapeKind::Box;
    s.p0 = s.p1 = centre;
    s.half = half;
    s.rotation = rotation;
    const glm::mat3 m = glm::mat3_cast(rotation);
    Vec3 reach;
    // Each world axis sums what the three box axes contribute to it, with signs dropped. Halves of
    // 1 turned 45 degrees about y reach about 1.414 in x and z.
    for (int row = 0; row < 3; ++row)
        reach[row] = std::abs(m[0][row]) * half.x + std::abs(m[1][row]) * half.y + std::abs(m[2][row]) * half.z;
    s.box = {centre - reach, centre + reach};
    return s;
}

// Moving does not change orientation or size, so the stored box is shifted rather than rebuilt.
WorldShape Translated(const WorldShape& s, Vec3 by) {
    WorldShape t = s;
    t.p0 += by;
    t.p1 += by;
    t.box.lo += by;
    t.box.hi += by;
    return t;
}

Vec3 CentreOf(const WorldShape& s) { return (s.p0 + s.p1) * 0.5f; }

bool Penetration(const WorldShape& a, const WorldShape& b, Vec3& normal, float& depth) {
    if (!a.box.Overlaps(b.box)) return false;
    if (IsRound(a) && IsRound(b)) return RoundPenetration(a, b, normal, depth);
    if (a.kind == ShapeKind::Sphere && b.kind == ShapeKind::Box)
        return SphereBoxPenetration(a.p0, a.radius, b, normal, depth);
    if (a.kind == ShapeKind::Box && b.kind == ShapeKind::Sphere) {
        if (!SphereBoxPenetration(b.p0, b.radius, a, normal, depth)) return false;
        // The helper's normal points from the box to the sphere; here the box is a, so it is
        // turned round.
        normal = -normal;
        return true;
    }
    float distance;
    Vec3 n;
    // A distance of exactly 0 counts as touching, in line with the direct tests.
    if (!GjkDistance(a, b, distance, n) || distance > 0) return false;
    depth = -distance;
    const float len = glm::length(n);
    normal = len > kEpsilon ? n / len : FallbackNormal(CentreOf(b), CentreOf(a));
    return true;
}

bool Overlaps(const WorldShape& a, const WorldShape& b) {
    Vec3 n;
    float depth;
    return Penetration(a, b, n, depth);
}

bool OverlapsSphere(const WorldShape& s, Vec3 centre, float radius) {
    return Overlaps(s, MakeSphere(centre, radius));
}

}  // namespace physics::detail
