/*
 * Stops time and opens the pause menu on a click, and can be shown or hidden through its canvas.
 * The way back lies elsewhere: InternalPauseButton restores the time scale and hides the menu.
 */
#include "Scripts/Infrastructure/Services/UI/Pause/PauseButton.h"

#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/ui/Ui.h"

#include "Scripts/Infrastructure/Services/UI/Pause/PauseMenuService.h"

namespace Infrastructure::Services::Pause {

ENGINE_REGISTER_COMPONENT(PauseButton, "PauseButton");
[[maybe_unused]] static const bool kPauseButtonInjectable = di::RegisterInjectable<PauseButton>();

void PauseButton::VisitFields(engine::FieldReader& fields) { fields("_button", _button); }

void PauseButton::Construct(PauseMenuService& pauseMenuService) { _pauseMenuService = &pauseMenuService; }

void PauseButton::OnCreate() {
    _canvas = GetComponent<engine::ui::Canvas>();
    // The handler reads the menu pointer at click time, so Construct may run before or after this.
    if (engine::ui::Button* button = _button.get()) button->onClick().Add([this] { Pause(); });
}

void PauseButton::Pause() {
    engine::Time::SetScale(0.f);
    if (_pauseMenuService != nullptr) _pauseMenuService->Show();
}

void PauseButton::Enable() {
    if (engine::ui::Canvas* canvas = _canvas.get()) canvas->SetEnabled(true);
}

void PauseButton::Disable() {
    // Just the canvas is switched: the time scale and an open pause menu are left alone.
    if (engine::ui::Canvas* canvas = _canvas.get()) canvas->SetEnabled(false);
}

bool PauseButton::isShown() const {
    const engine::ui::Canvas* canvas = _canvas.get();
    return canvas != nullptr && canvas->IsActiveAndEnabled();
}

}  // namespace Infrastructure::Services::Pause
