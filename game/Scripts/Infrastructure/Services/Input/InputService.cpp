/*
 * Samples the joystick once per frame into a stored direction, which readers get until the next
 * OnFrame. Reading and switching both go through Control, which finds the joystick on first need
 * and throws if there is none.
 */
#include "Scripts/Infrastructure/Services/Input/InputService.h"

#include <stdexcept>

#include "engine/Fields.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"

#include "Scripts/Infrastructure/Services/Input/VirtualJoystick.h"

namespace Infrastructure::Services::Input {

ENGINE_REGISTER_COMPONENT(InputService, "InputService");

void InputService::VisitFields(engine::FieldReader& fields) { fields("Joystick", Joystick); }

void InputService::OnCreate() { Control(); }

void InputService::OnFrame() {
    VirtualJoystick& joystick = Control();
    // The stick's vertical axis becomes z, so (0.5, 1) on the stick gives (0.5, 0, 1).
    _direction = engine::Vec3(joystick.Horizontal(), 0.f, joystick.Vertical());
}

void InputService::Enable() { Control().SetEnabled(true); }

// The stored direction stays as last sampled until OnFrame runs again.
void InputService::Disable() { Control().SetEnabled(false); }

// Also reached before the screen first goes live: a state may switch it first.
VirtualJoystick& InputService::Control() {
    if (!Joystick) Joystick = object().GetComponentInChildren<VirtualJoystick>(true);
    if (!Joystick) throw std::logic_error("InputService on \"" + object().name() + "\" has no VirtualJoystick");
    return *Joystick.get();
}

}  // namespace Infrastructure::Services::Input
