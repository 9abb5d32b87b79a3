// The template's in-level screen: the level caption and its progress bar.
#pragma once

#include "Korvane/UI/Screens/ProgressBar.h"
#include "engine/Engine.h"
#include "engine/ui/Ui.h"

namespace Korvane {

class InGameScreen : public engine::Component {
 public:
  ProgressBar* Progress = nullptr;  // the bar among its children
  engine::Handle<engine::ui::Label> _currentLevel;

  void VisitFields(engine::FieldReader& f) override { f("_currentLevel", _currentLevel); }
  void OnCreate() override { Progress = object().GetComponentInChildren<ProgressBar>(true); }
  void OnEnable() override;
};

class LoseScreen : public engine::Component {
 public:
  engine::Handle<engine::ui::Label> _currentLevel;

  void VisitFields(engine::FieldReader& f) override { f("_currentLevel", _currentLevel); }
  void OnEnable() override;
};

}  // namespace Korvane
