/*
 * Keeps the value and the number on display apart: SetCount stores the new value at once and lets
 * the animation walk the display to it. A count begins at the number then shown, so one that
 * interrupts another carries on from there.
 */
#include "Quorvel/Counter.h"

#include <cmath>

#include "engine/Resources.h"
#include "engine/ui/Ui.h"

#include "Quorvel/TwAnimation.h"

namespace Quorvel {

ENGINE_REGISTER_COMPONENT(Counter, "Counter");

void Counter::VisitFields(engine::FieldReader& fields) {
  fields("format", format)("label", label)("duration", duration);
}

void Counter::OnCreate() {
  if (!label) label = GetComponent<engine::ui::Label>();
}

std::string Counter::Format(int value) const {
  std::string text = format;
  const std::string number = std::to_string(value);
  // The search resumes after the inserted number: with 7, "{0}/{0}" becomes "7/7".
  for (std::size_t at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at + number.size()))
    text.replace(at, 3, number);
  return text;
}

void Counter::Show(int value) {
  _shownValue = value;
  if (engine::ui::Label* text = label.get()) text->SetText(Format(value));
}

void Counter::SetCountQuiet(int value) {
  // A count still running would write over the number set here.
  TwAnimation::Stop(*this);
  _value = value;
  Show(value);
}

void Counter::SetCount(int value, std::function<void()> onComplete) {
  _value = value;
  TwAnimation::Value(
      *this, static_cast<float>(_shownValue), static_cast<float>(value),
      [this](float shown) { Show(static_cast<int>(std::floor(shown))); }, duration, 0.f, std::move(onComplete));
}

}  // namespace Quorvel
