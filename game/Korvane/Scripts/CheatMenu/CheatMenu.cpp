/*
 * Flips a flag per call and applies it to the menu object, if present.
 */
#include "Korvane/Scripts/CheatMenu/CheatMenu.h"

namespace Korvane {

ENGINE_REGISTER_COMPONENT(CheatMenu, "CheatMenu");

void CheatMenu::Activate() {
  _active = !_active;
  if (engine::SceneObject* menu = CheatMenuGO.get()) menu->SetActive(_active);
}

}  // namespace Korvane
