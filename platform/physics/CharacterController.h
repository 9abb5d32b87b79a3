// The hero's motion: each step it moves its object by the requested velocity in the ground
// plane, sliding along solid colliders instead of entering them, and reports what it achieved.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace physics {

class CapsuleCollider;

// Collides through the CapsuleCollider on the same object (without one it moves freely) against
// solid colliders that do not move by simulation: colliders without a body and kinematic bodies,
// on layers its own layer touches. Dynamic bodies do not stop it: it pushes them aside as a
// body of unlimited mass. Switched off, it stands still; its collider stays.
class CharacterController : public engine::Component {
public:
    float maxSpeed() const { return maxSpeed_; }
    void SetMaxSpeed(float speed) { maxSpeed_ = speed < 0 ? 0 : speed; }
    // Stick axes (x right, z forward), length capped at 1, times the maximum speed.
    void SetMoveInput(engine::Vec3 axes);
    engine::Vec3 moveInput() const { return input_; }
    // How fast it turns to face its motion (1/s; 0: keeps its facing).
    float turnSharpness() const { return turnSharpness_; }
    void SetTurnSharpness(float sharpness) { turnSharpness_ = sharpness; }

    // The ground-plane velocity achieved in the last step.
    engine::Vec3 velocity() const { return velocity_; }

    void VisitFields(engine::FieldReader& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class World;
    float maxSpeed_ = 5.f;
    float turnSharpness_ = 15.f;
    engine::Vec3 input_{0};
    engine::Vec3 velocity_{0};
    bool registered_ = false;
};

}  // namespace physics
