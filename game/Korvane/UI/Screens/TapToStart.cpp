/*
 * Writes the level caption at start and at each enabling, and turns a touch into the hub's
 * game-start event. It does not hide itself.
 */
#include "Korvane/UI/Screens/TapToStart.h"

#include "Korvane/Scripts/Communicator.h"
#include "Korvane/UI/Screens/LevelText.h"

namespace Korvane {

ENGINE_REGISTER_COMPONENT(TapToStart, "Korvane.TapToStart");

void TapToStart::VisitFields(engine::FieldReader& f) {
  // The base class reads its own fields here; without this call they would be skipped.
  Selectable::VisitFields(f);
  f("_levelNumber", _levelNumber);
}

void TapToStart::ShowLevel() {
  if (auto* label = _levelNumber.get()) label->SetText(LevelText());
}

// Straight to the hub's listeners; with none, nothing happens.
void TapToStart::OnPointerDown() {
  auto& hub = Scripts::Communicator::Instance();
  if (hub.OnGameStart.HasSubscribers()) hub.OnGameStart.Invoke();
}

}  // namespace Korvane
