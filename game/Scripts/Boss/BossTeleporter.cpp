/*
 * Moves a body forward in repeated jumps while it touches an obstacle. Entering contact sets a
 * flag and starts the Teleport routine, and leaving contact clears the flag, which ends the loop
 * at its next check. Each pass waits, shows particles at both ends, waits briefly again, then
 * jumps through MoveTo.
 */
#include "Scripts/Boss/BossTeleporter.h"

#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "physics/Physics.h"

ENGINE_REGISTER_COMPONENT(BossTeleporter, "BossTeleporter");

void BossTeleporter::VisitFields(engine::FieldReader& fields) {
    fields("_distance", _distance)("time", time)("_teleportParticleStart", _teleportParticleStart)(
        "_teleportParticleFinish", _teleportParticleFinish);
}

void BossTeleporter::OnCollisionEnter(engine::Component& other) {
    // While the flag is set, touching another obstacle does not start a second routine.
    if (_inTeleport || !other.object().CompareTag(ObstacleTag)) return;
    _inTeleport = true;
    StartRoutine(Teleport());
}

void BossTeleporter::OnCollisionExit(engine::Component& other) {
    if (_inTeleport && other.object().CompareTag(ObstacleTag)) _inTeleport = false;
}

engine::Routine BossTeleporter::Teleport() {
    // The flag is read only here: a step whose wait has begun is completed.
    while (_inTeleport) {
        co_await engine::WaitSeconds(time);
        const engine::Vec3 from = transform().position();
        // Fixed before the flash, so the jump lands where the finish particle appeared even if the
        // body turns meanwhile.
        const engine::Vec3 destination = from + transform().forward() * _distance;
        engine::Resources& resources = engine::Resources::Shared();
        if (_teleportParticleStart) {
            engine::InstantiateArgs args;
            args.position = from;
            resources.Instantiate(*_teleportParticleStart.value, args);
        }
        if (_teleportParticleFinish) {
            engine::InstantiateArgs args;
            args.position = destination;
            resources.Instantiate(*_teleportParticleFinish.value, args);
        }
        co_await engine::WaitSeconds(FlashSeconds);
        MoveTo(destination);
        // With the default fields a pass lasts 1 + 0.3 + 1 = 2.3 seconds and covers 6 units.
        co_await engine::WaitSeconds(time);
    }
}

void BossTeleporter::MoveTo(engine::Vec3 position) {
    if (auto* body = GetComponent<physics::RigidBody>()) body->MovePosition(position);
    else transform().SetPosition(position);
}
