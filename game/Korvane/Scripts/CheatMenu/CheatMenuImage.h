// The marked image that opens the debug menu: ten taps within five seconds of real time, so it
// works while the game is paused.
#pragma once

#include <vector>

#include "Korvane/Scripts/CheatMenu/CheatMenu.h"
#include "engine/Engine.h"
#include "engine/ui/Ui.h"

namespace Korvane {

class CheatMenuImage : public engine::ui::Selectable {
 public:
  bool _activateCheatMenu = true;
  int _clickAmount = 10;
  engine::Handle<CheatMenu> _cheatMenu;

  void VisitFields(engine::FieldReader& f) override;
  void OnStart() override;
  void OnPointerClick() override;

  const std::vector<double>& clickTimes() const { return _clickTime; }
  static constexpr double kWindowSeconds = 5;

 private:
  engine::Routine CheatMenuWatcher();

  std::vector<double> _clickTime;
};

}  // namespace Korvane
