// The follow camera of a run: its rig follows the hero and looks at it.
// A scene component found in the game scene when the container is built.
#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine {
class CameraRig;
class Transform;
}  // namespace engine

namespace Infrastructure::Services::PlayerCamera {

class PlayerCameraService : public engine::Component {
public:
    void SetTarget(engine::Transform& target);

    void VisitFields(engine::FieldReader& fields) override;

private:
    engine::CameraRig* Camera();

    // The rig on the same object unless the scene names another.
    engine::Handle<engine::CameraRig> _camera;
};

}  // namespace Infrastructure::Services::PlayerCamera
