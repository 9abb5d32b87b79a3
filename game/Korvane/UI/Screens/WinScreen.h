// The template's win screen: the level and the run's reward, with an offer to double it for a
// rewarded video; the reward label flies off when claimed, and everything is put back when hidden.
#pragma once

#include <vector>

#include "engine/Engine.h"
#include "engine/ui/Ui.h"

namespace Korvane {

class WinScreen : public engine::Component {
 public:
  engine::Handle<engine::ui::Label> _level, _reward;
  std::vector<engine::Handle<engine::ui::Button>> _buttonsToDisable;
  std::vector<engine::Handle<engine::ui::Label>> _textToFade;

  void VisitFields(engine::FieldReader& f) override;
  void OnEnable() override;
  void OnDisable() override;

  void Claim(bool isFromAds);
  void NoThanks();
  void AdCheck();
  void ApplyEffects();
  void UpdateStats();

  static constexpr const char* Placement = "x2_on_win";
  static constexpr float kFlyUp = 7;
  static constexpr float kFlySeconds = 1.3f;
  static constexpr float kFadeSeconds = 1;
  static constexpr engine::Color kGain{1, 235 / 255.f, 4 / 255.f, 1};
  static constexpr engine::Color kLoss{1, 0, 0, 1};

 private:
  engine::Vec3 _lastPosition{0};
  bool _flown = false;  // the label has left _lastPosition
};

}  // namespace Korvane
