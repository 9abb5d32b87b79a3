/*
 * Joins the joystick's press to the tap-to-resume overlay. Construct subscribes to the press, and
 * OnDown hands it to the TimeScaleRevertService that OnCreate found up the hierarchy, which
 * restarts time.
 */
#include "Scripts/Infrastructure/Services/UI/Pause/TimeScalePlate.h"

#include <stdexcept>

#include "di/Di.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"

#include "Scripts/Infrastructure/Services/Input/InputService.h"
#include "Scripts/Infrastructure/Services/Input/VirtualJoystick.h"
#include "Scripts/Infrastructure/Services/UI/Pause/TimeScaleRevertService.h"

namespace Infrastructure::Services::Pause {

ENGINE_REGISTER_COMPONENT(TimeScalePlate, "TimeScalePlate");
[[maybe_unused]] static const bool kTimeScalePlateInjectable = di::RegisterInjectable<TimeScalePlate>();

void TimeScalePlate::OnCreate() { _timeScaleRevertService = object().GetComponentInParent<TimeScaleRevertService>(); }

void TimeScalePlate::Construct(Input::InputService& inputService) {
    Input::VirtualJoystick* joystick = inputService.Joystick.get();
    if (joystick == nullptr) joystick = inputService.object().GetComponentInChildren<Input::VirtualJoystick>(true);
    if (joystick == nullptr) throw std::logic_error("tap-to-resume needs the joystick's press");
    // An earlier subscription goes first, so that a repeated Construct would not handle one press
    // twice.
    _subscription.Dispose();
    joystick->Pressed.Subscribe([this] { OnDown(); }).AddTo(_subscription);
}

void TimeScalePlate::OnDown() {
    // The subscription outlives the overlay's showing: without this check, a press made while it
    // is down would still set the time scale.
    if (!object().activeInHierarchy()) return;
    if (TimeScaleRevertService* service = _timeScaleRevertService.get()) service->OnClick();
}

}  // namespace Infrastructure::Services::Pause
