/*
 * Writes the level numbers and empties the bar when enabled, then each late frame moves the fill
 * by a share of the distance left to the target.
 */
#include "Korvane/UI/Screens/ProgressBar.h"

#include <algorithm>

#include "Korvane/Scripts/LevelInfoContainer.h"

namespace Korvane {

ENGINE_REGISTER_COMPONENT(ProgressBar, "ProgressBar");

void ProgressBar::VisitFields(engine::FieldReader& f) {
  f("_progressBar", _progressBar)("_fromLevel", _fromLevel)("_toLevel", _toLevel)("_speed", _speed);
}

void ProgressBar::OnEnable() {
  const int level = Scripts::LevelInfoContainer::CurrentUILevel;
  if (auto* from = _fromLevel.get()) from->SetText(std::to_string(level));
  if (auto* to = _toLevel.get()) to->SetText(std::to_string(level + 1));
  if (auto* bar = _progressBar.get()) bar->SetFillAmount(0);
  _currentProgress = 0;
}

void ProgressBar::OnLateFrame() {
  auto* bar = _progressBar.get();
  if (bar == nullptr) return;
  // At speed 1, a frame of 0.02 seconds covers 2% of the distance left. The upper limit keeps a
  // long frame from overshooting the target.
  const float step = std::clamp(engine::Time::Delta() * _speed, 0.f, 1.f);
  bar->SetFillAmount(bar->fillAmount() + (_currentProgress - bar->fillAmount()) * step);
}

}  // namespace Korvane
