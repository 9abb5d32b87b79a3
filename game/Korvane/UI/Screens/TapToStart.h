// The template's tap-to-start panel: shows the level and starts the game on a touch.
#pragma once

#include "engine/Engine.h"
#include "engine/ui/Ui.h"

namespace Korvane {

class TapToStart : public engine::ui::Selectable {
 public:
  engine::Handle<engine::ui::Label> _levelNumber;

  void VisitFields(engine::FieldReader& f) override;
  void OnStart() override { ShowLevel(); }
  void OnEnable() override { ShowLevel(); }
  // A touch on the panel.
  void OnPointerClick() override { OnPointerDown(); }
  void OnPointerDown();

 private:
  void ShowLevel();
};

}  // namespace Korvane
