// The joystick input: a component of the joystick screen, read by the hero's movement; the
// joystick is switched on for the length of a run.
#pragma once

#include "di/Di.h"
#include "engine/Component.h"
#include "engine/Handle.h"

#include "Scripts/Infrastructure/Services/Input/IInputService.h"

namespace Infrastructure::Services::Input {

class VirtualJoystick;

class InputService : public engine::Component, public IInputService {
public:
    using Interfaces = di::Interfaces<IInputService, IControlFromState>;

    // The joystick among this object's children: named by the screen's data, else found when
    // the screen is made.
    engine::Handle<VirtualJoystick> Joystick;

    // (horizontal, 0, vertical) as of this frame; zero with the stick at rest.
    engine::Vec3 GetMovementDirection() override { return _direction; }
    void Enable() override;
    void Disable() override;

    void VisitFields(engine::FieldReader& fields) override;
    void OnCreate() override;
    void OnFrame() override;

private:
    VirtualJoystick& Control();

    engine::Vec3 _direction{0};
};

}  // namespace Infrastructure::Services::Input
