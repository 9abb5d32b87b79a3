// The camera that shows the hero from the front on the hero-choice screen: while it is on, its
// rig outranks the follow camera.
#pragma once

#include "di/Di.h"
#include "engine/Component.h"
#include "engine/Handle.h"

#include "Scripts/Infrastructure/Services/IControlFromState.h"

namespace engine {
class CameraRig;
}

namespace Player {

class PlayerFrontCamera : public engine::Component, public Infrastructure::Services::IControlFromState {
public:
    using Interfaces = di::Interfaces<Infrastructure::Services::IControlFromState>;

    static constexpr int EnabledPriority = 11;
    static constexpr int DisabledPriority = -1;

    void Enable() override;
    void Disable() override;

    void VisitFields(engine::FieldReader& fields) override;
    void OnCreate() override;

private:
    engine::CameraRig* Camera();

    // The rig on the same object unless the scene names another.
    engine::Handle<engine::CameraRig> _camera;
};

}  // namespace Player
