// One name of the template's short leaderboard; the player's name grows and the others dim.
#pragma once

#include <string>

#include "engine/Engine.h"
#include "engine/ui/Ui.h"

namespace Korvane {

class SmallLeaderBoardItem : public engine::Component {
 public:
  engine::Handle<engine::ui::Label> _name;

  void VisitFields(engine::FieldReader& f) override { f("_name", _name); }
  void OnCreate() override { _canvasGroup = GetComponent<engine::ui::CanvasGroup>(); }

  void Set(const std::string& playerName, bool isPlayer);
  bool isPlayer() const { return _isPlayer; }

  static constexpr float kSeconds = 0.5f;
  static constexpr float kPlayerScale = 1.2f;
  static constexpr float kOtherAlpha = 0.5f;

 private:
  engine::ui::CanvasGroup* _canvasGroup = nullptr;
  bool _isPlayer = false;
};

}  // namespace Korvane
