/*
 * Holds the settings and motion of a body and passes changes on to its World. Enabling adds the
 * body and disabling removes it; while slot_ is 0 or more, a new kinematic state or position
 * triggers a Refresh. Velocities are cut to the ground plane as they are set, and velocity changes
 * add up in pendingChange_.
 */
#include "physics/RigidBody.h"

#include <algorithm>

#include "engine/Fields.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "physics/World.h"

namespace physics {
namespace {
World& WorldOf(const engine::Component& c) { return World::Of(c.object().scene().runtime()); }
}  // namespace

// The floor keeps the mass above zero, so dividing by it stays finite.
void RigidBody::SetMass(float mass) { mass_ = std::max(mass, 1e-4f); }
void RigidBody::SetDrag(float drag) { drag_ = std::max(drag, 0.f); }
void RigidBody::SetAngularDrag(float drag) { angularDrag_ = std::max(drag, 0.f); }

void RigidBody::SetKinematic(bool kinematic) {
    if (kinematic == kinematic_) return;
    kinematic_ = kinematic;
    if (slot_ >= 0) WorldOf(*this).Refresh(*this);
}

void RigidBody::SetVelocity(engine::Vec3 velocity) { velocity_ = engine::Flat(velocity); }

void RigidBody::SetAngularVelocity(engine::Vec3 angularVelocity) { angularVelocity_ = {0, angularVelocity.y, 0}; }

void RigidBody::AddVelocityChange(engine::Vec3 change) {
    if (!kinematic_) pendingChange_ += engine::Flat(change);
}

void RigidBody::AddExplosionVelocityChange(float strength, engine::Vec3 point, float radius, float upwardModifier) {
    if (kinematic_) return;
    const engine::Vec3 at = transform().position();
    float falloff = 1;
    if (radius > 0) {
        const float distance = glm::length(at - point);
        if (distance > radius) return;
        // At distance 2 with radius 5 the factor is 0.6, so a strength of 10 gives a change of
        // length 6 before flattening.
        falloff = 1 - distance / radius;
    }
    // Only the direction uses the lowered point; distance and fall-off use the real one. A larger
    // upwardModifier tilts the push upwards, and Flat then leaves less of it.
    const engine::Vec3 from = point - engine::kUp * upwardModifier;
    pendingChange_ += engine::Flat(engine::SafeNormalize(at - from) * (strength * falloff));
}

engine::Vec3 RigidBody::position() const { return transform().position(); }

void RigidBody::MovePosition(engine::Vec3 position) {
    transform().SetPosition(position);
    if (slot_ >= 0) WorldOf(*this).Refresh(*this);
}

void RigidBody::VisitFields(engine::FieldReader& f) {
    f("mass", mass_)("drag", drag_)("angularDrag", angularDrag_)("kinematic", kinematic_);
}

void RigidBody::OnEnable() { WorldOf(*this).Add(*this); }

void RigidBody::OnDisable() { WorldOf(*this).Remove(*this); }

}  // namespace physics
