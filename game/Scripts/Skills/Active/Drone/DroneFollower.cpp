#include "Scripts/Skills/Active/Drone/DroneFollower.h"

#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "tween/Tween.h"

#include "Scripts/Skills/Active/Drone/Drone.h"

namespace Skills::Active {

ENGINE_REGISTER_COMPONENT(DroneFollower, "DroneFollower");

void DroneFollower::VisitFields(engine::FieldReader& fields) { fields("_droneSpeed", _droneSpeed); }

void DroneFollower::SetTransformToMove(engine::Transform& target) {
    _playerTransform = engine::Handle<engine::Transform>(&target);
    _following = true;
}

void DroneFollower::OnLateFrame() {
    const engine::Transform* followed = _playerTransform.get();
    if (followed == nullptr) {
        // Its skill is gone (the run ended): nothing would ever move or fire it again.
        if (_following) engine::Destroy(object());
        _following = false;
        return;
    }
    const engine::Vec3 position = transform().position();
    const engine::Vec3 target = followed->position();
    if (engine::Distance(position, target) <= FollowDistance) return;
    const engine::Vec3 gap{target.x - position.x, 0.f, target.z - position.z};
    const float length = glm::length(gap);
    if (length <= 0.f) return;
    // (gap / length) * (length / 10) * speed: past the owner by half the gap at the default speed.
    const engine::Vec3 drift = gap / length * (length / 10.f) * _droneSpeed;
    // A new drift every such frame; the newest replaces the one running.
    tween::Move(transform(), {target.x + drift.x, Drone::DroneHeight, target.z + drift.z}, _droneSpeed);
}

}  // namespace Skills::Active
