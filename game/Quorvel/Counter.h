// An animated number label: counts from the number it shows to a new one over its duration.
#pragma once

#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Handle.h"

namespace engine::ui {
class Label;
}

namespace Quorvel {

class Counter : public engine::Component {
 public:
  std::string format = "{0}";
  float duration = 1.f;

  void SetCountQuiet(int value);
  // Animates from the shown number to `value`; `onComplete` runs when it gets there.
  void SetCount(int value, std::function<void()> onComplete = nullptr);

  int value() const { return _value; }
  int shownValue() const { return _shownValue; }
  // `format` with "{0}" filled with `value`.
  std::string Format(int value) const;

  void VisitFields(engine::FieldReader& fields) override;
  void OnCreate() override;

 private:
  void Show(int value);

  engine::Handle<engine::ui::Label> label;
  int _value = 0;
  int _shownValue = 0;
};

}  // namespace Quorvel
