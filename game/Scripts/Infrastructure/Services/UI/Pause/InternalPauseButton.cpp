/*
 * Resumes play from inside the pause menu: a click sets time running and hides the
 * PauseMenuService found above this object at creation.
 */
#include "Scripts/Infrastructure/Services/UI/Pause/InternalPauseButton.h"

#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/ui/Ui.h"

#include "Scripts/Infrastructure/Services/UI/Pause/PauseMenuService.h"

namespace Infrastructure::Services::Pause {

ENGINE_REGISTER_COMPONENT(InternalPauseButton, "InternalPauseButton");

void InternalPauseButton::OnCreate() {
    _pauseMenuService = object().GetComponentInParent<PauseMenuService>();
    if (auto* button = GetComponent<engine::ui::Button>()) button->onClick().Add([this] { Continue(); });
}

void InternalPauseButton::Continue() {
    // The scale becomes 1 whatever it was before the pause, and does so even when no menu was
    // found.
    engine::Time::SetScale(1.f);
    if (PauseMenuService* menu = _pauseMenuService.get()) menu->Hide();
}

}  // namespace Infrastructure::Services::Pause
