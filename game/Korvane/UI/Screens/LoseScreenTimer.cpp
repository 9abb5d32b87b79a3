/*
 * Enabling the timer starts a circle emptying and a routine counting down beside it; at the end
 * the routine asks for the level change and hides the object. The announcer is separate: it shows
 * and hides a text window and is reached through the last one created.
 */
#include "Korvane/UI/Screens/LoseScreenTimer.h"

#include "Korvane/Scripts/Communicator.h"
#include "tween/Tween.h"

namespace Korvane {

ENGINE_REGISTER_COMPONENT(LoseScreenTimer, "LoseScreenTimer");
ENGINE_REGISTER_COMPONENT(Announcer, "Announcer");

void LoseScreenTimer::OnEnable() {
  if (auto* circle = _countDownCircle.get()) {
    circle->SetFillAmount(1);
    tween::To([circle] { return circle->fillAmount(); }, [circle](float v) { circle->SetFillAmount(v); }, 0,
              static_cast<float>(kSeconds))
        .SetEase(tween::Ease::Linear)
        .SetTarget(circle)
        .LinkTo(*circle);
  }
  StartRoutine(Countdown());
}

engine::Routine LoseScreenTimer::Countdown() {
  // Zero is shown for a second too, so the level changes about eleven seconds after the start, one
  // second after the circle is empty.
  for (int i = kSeconds; i >= 0; --i) {
    if (auto* text = _countDownText.get()) text->SetText(std::to_string(i));
    co_await engine::WaitSeconds(1);
  }
  Scripts::Communicator::Instance().ChangeLevelPrefab();
  // Last, because the routine ends when the object is switched off.
  object().SetActive(false);
}

// Its routine ends with it; the circle is filled for the next showing.
void LoseScreenTimer::OnDisable() {
  if (auto* circle = _countDownCircle.get()) {
    // An unfinished tween would go on emptying the circle after the refill.
    tween::Kill(circle);
    circle->SetFillAmount(1);
  }
}

namespace {
engine::Handle<Announcer> g_announcer;
}

Announcer* Announcer::Instance() { return g_announcer.get(); }

void Announcer::OnCreate() { g_announcer = this; }

void Announcer::Show(const std::string& text) {
  if (auto* label = _announcementText.get()) label->SetText(text);
  if (auto* window = _announcerWindow.get()) window->SetActive(true);
}

void Announcer::Close() {
  if (auto* window = _announcerWindow.get()) window->SetActive(false);
}

}  // namespace Korvane
