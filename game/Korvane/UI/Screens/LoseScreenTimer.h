// The template's countdown on the lose screen: ten seconds of game time, then the next attempt.
#pragma once

#include <string>

#include "engine/Engine.h"
#include "engine/ui/Ui.h"

namespace Korvane {

class LoseScreenTimer : public engine::Component {
 public:
  engine::Handle<engine::ui::Image> _countDownCircle;
  engine::Handle<engine::ui::Label> _countDownText;

  void VisitFields(engine::FieldReader& f) override {
    f("_countDownCircle", _countDownCircle)("_countDownText", _countDownText);
  }
  void OnEnable() override;
  void OnDisable() override;

  static constexpr int kSeconds = 10;

 private:
  engine::Routine Countdown();
};

// The template's text window.
class Announcer : public engine::Component {
 public:
  static Announcer* Instance();

  engine::Handle<engine::SceneObject> _announcerWindow;
  engine::Handle<engine::ui::Label> _announcementText;

  void VisitFields(engine::FieldReader& f) override {
    f("_announcerWindow", _announcerWindow)("_announcementText", _announcementText);
  }
  void OnCreate() override;
  void Show(const std::string& text);
  void Close();
};

}  // namespace Korvane
