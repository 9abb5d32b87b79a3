#include "Tarnwick/Fenwhistle/UIUMPSettingsButton.h"

#include "Tarnwick/Pelmark/AdsManager.h"

namespace Fenwhistle {

ENGINE_REGISTER_COMPONENT(UIUMPSettingsButton, "UIUMPSettingsButton");

// The handler is added once: added on every enable, one click would open the flow once per enable.
void UIUMPSettingsButton::OnCreate() {
  if (m_button.get() == nullptr) m_button = engine::Handle<engine::ui::Button>(GetComponent<engine::ui::Button>());
  if (engine::ui::Button* button = m_button.get())
    _click = button->onClick().Add([self = engine::Handle<UIUMPSettingsButton>(this)] {
      if (UIUMPSettingsButton* b = self.get()) b->OnUMPButtonClick();
    });
}

void UIUMPSettingsButton::OnEnable() {
  if (!Pelmark::AdsManager::IsGDPR()) object().SetActive(false);
}

void UIUMPSettingsButton::OnUMPButtonClick() { Pelmark::AdsManager::ShowCMPFlow(); }

}  // namespace Fenwhistle
