// Collider shapes placed in the world and the exact 3D tests between them: overlap for contacts
// and queries, penetration for the character controller. Boxes go through Bullet's GJK/EPA.
#pragma once

#include "engine/Math.h"
#include "physics/Collider.h"

namespace physics::detail {

using engine::Quat;
using engine::Vec3;

struct Aabb {
    Vec3 lo{0};
    Vec3 hi{0};
    bool Overlaps(const Aabb& o) const {
        return lo.x <= o.hi.x && o.lo.x <= hi.x && lo.y <= o.hi.y && o.lo.y <= hi.y && lo.z <= o.hi.z &&
               o.lo.z <= hi.z;
    }
};

struct WorldShape {
    ShapeKind kind = ShapeKind::Sphere;
    Vec3 p0{0};  // sphere, box: the centre; capsule: one end of the core segment
    Vec3 p1{0};  // capsule: the other end (equal to p0 otherwise)
    float radius = 0;  // sphere, capsule
    Vec3 half{0};      // box half extents
    Quat rotation{1, 0, 0, 0};
    Aabb box;
};

WorldShape MakeSphere(Vec3 centre, float radius);
// Upright in `rotation`, core segment half length `halfCore`.
WorldShape MakeCapsule(Vec3 centre, Quat rotation, float radius, float halfCore);
WorldShape MakeBox(Vec3 centre, Quat rotation, Vec3 half);
WorldShape Translated(const WorldShape& s, Vec3 by);
Vec3 CentreOf(const WorldShape& s);

bool Overlaps(const WorldShape& a, const WorldShape& b);
bool OverlapsSphere(const WorldShape& s, Vec3 centre, float radius);
// How far and along which unit normal `a` must move to stop overlapping `b`. False when apart.
bool Penetration(const WorldShape& a, const WorldShape& b, Vec3& normal, float& depth);

// Closest points between segments p0-p1 and q0-q1.
void ClosestOnSegments(Vec3 p0, Vec3 p1, Vec3 q0, Vec3 q1, Vec3& onP, Vec3& onQ);
Vec3 ClosestOnSegment(Vec3 a, Vec3 b, Vec3 p);

}  // namespace physics::detail
