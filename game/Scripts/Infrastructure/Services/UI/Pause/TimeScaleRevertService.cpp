/*
 * Switches its own object on and off as the overlay and sets the time scale back to 1 on a press.
 */
#include "Scripts/Infrastructure/Services/UI/Pause/TimeScaleRevertService.h"

#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"


namespace Infrastructure::Services::Pause {

ENGINE_REGISTER_COMPONENT(TimeScaleRevertService, "TimeScaleRevertService");

void TimeScaleRevertService::OnCreate() { object().SetActive(false); }

// Leaves the time scale alone: the caller must have stopped time already.
void TimeScaleRevertService::Show() {
    object().SetActive(true);
}

void TimeScaleRevertService::OnClick() {
    engine::Time::SetScale(1.f);
    object().SetActive(false);
}

bool TimeScaleRevertService::isShown() const { return object().activeInHierarchy(); }

}  // namespace Infrastructure::Services::Pause
