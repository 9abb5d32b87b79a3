// The template's level progress bar: from this level to the next, the fill easing toward its target.
#pragma once

#include "engine/Engine.h"
#include "engine/ui/Ui.h"

namespace Korvane {

class ProgressBar : public engine::Component {
 public:
  engine::Handle<engine::ui::Image> _progressBar;
  engine::Handle<engine::ui::Label> _fromLevel, _toLevel;
  float _speed = 1;

  void VisitFields(engine::FieldReader& f) override;
  void OnEnable() override;
  void OnLateFrame() override;

  void SetProgress(float progress) { _currentProgress = progress; }
  float target() const { return _currentProgress; }

 private:
  float _currentProgress = 0;
};

}  // namespace Korvane
