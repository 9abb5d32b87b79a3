/*
 * Both screens rewrite their level caption each time they are enabled, so a level changed while
 * they were hidden shows correctly.
 */
#include "Korvane/UI/Screens/InGameScreen.h"

#include "Korvane/UI/Screens/LevelText.h"

namespace Korvane {

ENGINE_REGISTER_COMPONENT(InGameScreen, "InGameScreen");
ENGINE_REGISTER_COMPONENT(LoseScreen, "LoseScreen");

void InGameScreen::OnEnable() {
  if (auto* label = _currentLevel.get()) label->SetText(LevelText());
}

void LoseScreen::OnEnable() {
  if (auto* label = _currentLevel.get()) label->SetText(LevelText());
}

}  // namespace Korvane
