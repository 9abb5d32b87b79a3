// The drone's body: it hovers at a fixed height and, whenever its owner is too far, drifts
// past it; it goes with its owner.
#pragma once

#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Handle.h"

namespace engine {
class Transform;
}

namespace Skills::Active {

class DroneFollower : public engine::Component {
public:
    // Farther than this from the owner (in space), the drone drifts toward it.
    static constexpr float FollowDistance = 6.f;

    void SetTransformToMove(engine::Transform& target);

    void OnLateFrame() override;
    void VisitFields(engine::FieldReader& fields) override;

private:
    float _droneSpeed = 5.f;
    engine::Handle<engine::Transform> _playerTransform;
    bool _following = false;
};

}  // namespace Skills::Active
