// The template's hidden debug menu: a toggle for the menu's object, whatever the scene puts under it.
#pragma once

#include "Korvane/Scripts/ModifiedSingleton.h"
#include "engine/Engine.h"

namespace Korvane {

class CheatMenu : public Scripts::ModifiedSingleton<CheatMenu> {
 public:
  static constexpr const char* FullName = "Korvane.CheatMenu";

  engine::Handle<engine::SceneObject> CheatMenuGO;

  void VisitFields(engine::FieldReader& f) override { f("CheatMenuGO", CheatMenuGO); }
  // Shows the menu on the first call, hides it on the next.
  void Activate();
  bool active() const { return _active; }

 private:
  bool _active = false;
};

}  // namespace Korvane
