// The template's ranked list of names and scores, rows sliding in one after another with the
// player's row highlighted. The game's rank pop-up is a different component.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Korvane/UI/LeaderBoard/LeaderBoardItem.h"
#include "engine/Engine.h"
#include "engine/ui/Ui.h"

namespace Korvane {

class LeaderBoard : public engine::Component {
 public:
  static LeaderBoard* Instance();

  std::vector<engine::Handle<LeaderBoardItem>> _items;            // top first
  std::vector<engine::Handle<engine::ui::Image>> _backgrounds;  // the player's, the others'

  void VisitFields(engine::FieldReader& f) override { f("_items", _items)("_backgrounds", _backgrounds); }
  void OnCreate() override;

  // No more pairs than rows.
  void Show(const std::vector<std::pair<std::string, int>>& pairs, int playerPosition);
  void Close();
  void TestShow();

  static constexpr float kHideAfterSeconds = 2;

 private:
  engine::Routine HideLater();
};

}  // namespace Korvane
