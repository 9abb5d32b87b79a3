/*
 * Passes the engine's joystick input on to the game. The axes are polled through Horizontal and
 * Vertical, while a press is pushed to the subscribers of Pressed from OnFrame.
 */
#include "Scripts/Infrastructure/Services/Input/VirtualJoystick.h"

#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"

namespace Infrastructure::Services::Input {

ENGINE_REGISTER_COMPONENT(VirtualJoystick, "VirtualJoystick");

namespace {
const engine::Input& InputOf(const engine::Component& component) {
    return component.object().scene().runtime().input();
}
}  // namespace

// The enabled state is checked at each read, because callers can still ask a disabled control.
float VirtualJoystick::Horizontal() const { return IsActiveAndEnabled() ? InputOf(*this).joystick().x : 0.f; }

float VirtualJoystick::Vertical() const { return IsActiveAndEnabled() ? InputOf(*this).joystick().y : 0.f; }

void VirtualJoystick::OnFrame() {
    if (InputOf(*this).joystickPressedThisFrame()) Pressed.Invoke();
}

}  // namespace Infrastructure::Services::Input
