// A companion: a physics body that turns to its anchor every step and runs to it, standing
// still once there.
#pragma once

#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Handle.h"

namespace engine {
class Transform;
}
namespace physics {
class RigidBody;
}

namespace Skills::Active {

class Friend : public engine::Component {
public:
    engine::Handle<engine::Transform> Target;

    void OnPhysicsStep() override;
    void VisitFields(engine::FieldReader& fields) override;

private:
    engine::Handle<physics::RigidBody> _rb;
    float _speed = 10.f;
    // Compared with the squared distance.
    float _distanceToStop = 0.2f;
};

}  // namespace Skills::Active
