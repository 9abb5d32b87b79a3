/*
 * Notes the real time of each click, while a routine checks the list at the end of each frame and
 * toggles the linked menu.
 */
#include "Korvane/Scripts/CheatMenu/CheatMenuImage.h"

#include <algorithm>

namespace Korvane {

ENGINE_REGISTER_COMPONENT(CheatMenuImage, "CheatMenuImage");

void CheatMenuImage::VisitFields(engine::FieldReader& f) {
  Selectable::VisitFields(f);
  f("_activateCheatMenu", _activateCheatMenu)("_clickAmount", _clickAmount)("_cheatMenu", _cheatMenu);
}

void CheatMenuImage::OnStart() {
  if (_activateCheatMenu) StartRoutine(CheatMenuWatcher());
}

void CheatMenuImage::OnPointerClick() { _clickTime.push_back(engine::Time::RealNow()); }

engine::Routine CheatMenuImage::CheatMenuWatcher() {
  while (true) {
    co_await engine::EndOfFrame{};
    if (_clickTime.empty()) continue;
    // The window runs back from the newest tap, not from now: with a tap at 12.0, those at 7.0 or
    // earlier are dropped.
    const double from = _clickTime.back() - kWindowSeconds;
    std::erase_if(_clickTime, [from](double t) { return t <= from; });
    if (static_cast<int>(_clickTime.size()) >= _clickAmount) {
      // Emptied so that the same taps cannot toggle the menu again next frame.
      _clickTime.clear();
      if (CheatMenu* menu = _cheatMenu.get()) menu->Activate();
    }
  }
}

}  // namespace Korvane
