/*
 * Lets code click a button, running its handlers only when ClickBlocker returns empty.
 */
#include "engine/ui/Button.h"

#include "engine/SceneManager.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

bool Button::Click() {
    if (!ClickBlocker(*this).empty()) return false;
    OnPointerClick();
    return true;
}

}  // namespace engine::ui
