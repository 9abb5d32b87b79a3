// The consent-settings button: shown only to players inside the consent region, where a click
// opens the mediation SDK's consent flow again.
#pragma once

#include "engine/Engine.h"
#include "engine/ui/Ui.h"

namespace Fenwhistle {

class UIUMPSettingsButton : public engine::Component {
 public:
  engine::Handle<engine::ui::Button> m_button;  // editor; else the button on this object

  void VisitFields(engine::FieldReader& f) override { f("m_button", m_button); }
  void OnCreate() override;
  void OnEnable() override;

  void OnUMPButtonClick();

 private:
  engine::ui::Event<>::Id _click = 0;
};

}  // namespace Fenwhistle
