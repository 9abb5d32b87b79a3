/*
 * Drives a rigid body toward its target by setting the velocity anew in each physics step.
 */
#include "Scripts/Skills/Active/FriendshipIsMagic/Friend.h"

#include "engine/Resources.h"
#include "engine/Transform.h"
#include "physics/RigidBody.h"

namespace Skills::Active {

ENGINE_REGISTER_COMPONENT(Friend, "Friend");

void Friend::VisitFields(engine::FieldReader& fields) {
    fields("_rb", _rb)("_speed", _speed)("_distanceToStop", _distanceToStop);
}

void Friend::OnPhysicsStep() {
    const engine::Transform* target = Target.get();
    physics::RigidBody* body = _rb.get();
    // Without a target or body the step is skipped and the velocity stays as it was.
    if (target == nullptr || body == nullptr) return;
    const engine::Vec3 offset = target->position() - transform().position();
    if (glm::dot(offset, offset) > 0.f) transform().LookAt(target->position());
    // Both sides are squared: the default 0.2 stops the companion about 0.45 units from its
    // target.
    if (glm::dot(offset, offset) > _distanceToStop) {
        body->SetVelocity(transform().forward() * _speed);
    } else {
        body->SetVelocity(engine::Vec3(0.f));
        body->SetAngularVelocity(engine::Vec3(0.f));
    }
}

}  // namespace Skills::Active
