/*
 * Registers the component types under their names on the first call; the local static is
 * initialised once, so later calls skip the registrations and concurrent first calls wait for it.
 */
#include "physics/Physics.h"

#include "engine/Resources.h"

namespace physics {

void RegisterComponents() {
    static const bool registered = [] {
        engine::ComponentRegistry::Register<SphereCollider>("SphereCollider");
        engine::ComponentRegistry::Register<CapsuleCollider>("CapsuleCollider");
        engine::ComponentRegistry::Register<BoxCollider>("BoxCollider");
        engine::ComponentRegistry::Register<RigidBody>("RigidBody");
        engine::ComponentRegistry::Register<CharacterController>("CharacterController");
        return true;
    }();
    (void)registered;
}

}  // namespace physics
