// A simulated body: moves in the ground plane at the height its transform gives it (no gravity,
// no vertical motion), turns about the vertical only, and writes its pose back after each step.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace physics {

class World;

// Velocity changes asked for between steps are summed and applied at the next step, after the
// physics-step callbacks (so a callback that clamps or zeroes the velocity does not cancel them),
// before drag. Moving the transform teleports the body. Going live starts it at rest.
class RigidBody : public engine::Component {
public:
    float mass() const { return mass_; }
    void SetMass(float mass);
    // Linear drag: each step the velocity is divided by (1 + drag * dt).
    float drag() const { return drag_; }
    void SetDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);
    // Kinematic bodies follow their transform, push dynamic ones and ignore velocity changes.
    bool isKinematic() const { return kinematic_; }
    void SetKinematic(bool kinematic);

    // As of the last step, or as last set; y is always 0.
    engine::Vec3 velocity() const { return velocity_; }
    void SetVelocity(engine::Vec3 velocity);
    // Only the vertical (yaw) part is kept.
    engine::Vec3 angularVelocity() const { return angularVelocity_; }
    void SetAngularVelocity(engine::Vec3 angularVelocity);

    // Queued for the next step; mass is ignored, the vertical part dropped.
    void AddVelocityChange(engine::Vec3 change);
    // A velocity change away from `point` (towards it for a negative strength): within `radius`
    // of the body's position it is strength * (1 - distance / radius) along the direction from
    // the point moved down by `upwardModifier` to the body, of which the ground-plane part is
    // kept. Beyond the radius nothing; a radius of 0 or less means no fall-off.
    void AddExplosionVelocityChange(float strength, engine::Vec3 point, float radius, float upwardModifier = 0);
    // Velocity change queued for the next step.
    engine::Vec3 pendingVelocityChange() const { return pendingChange_; }

    engine::Vec3 position() const;
    // Teleports the body (and its transform) now, keeping its velocity.
    void MovePosition(engine::Vec3 position);

    void VisitFields(engine::FieldReader& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class World;
    float mass_ = 1.f;
    float drag_ = 0.f;
    float angularDrag_ = 0.05f;
    bool kinematic_ = false;
    engine::Vec3 velocity_{0};
    engine::Vec3 angularVelocity_{0};
    engine::Vec3 pendingChange_{0};
    int slot_ = -1;
};

}  // namespace physics
