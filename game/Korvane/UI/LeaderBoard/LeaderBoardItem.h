// One row of the template's leaderboard: slides in from the right, the player's row with a
// spinning glow and the big place mark.
#pragma once

#include <string>

#include "engine/Engine.h"
#include "engine/ui/Ui.h"

namespace Korvane {

class LeaderBoardItem : public engine::Component {
 public:
  engine::Handle<engine::ui::Label> _playerName, _score, _placeNumber;
  engine::Handle<engine::SceneObject> _bigNumber;
  engine::Handle<engine::Transform> _glow;

  void VisitFields(engine::FieldReader& f) override;
  void OnCreate() override { _background = GetComponent<engine::ui::Image>(); }

  void Initialize(const std::string& playerName, int score, int place, bool isPlayer,
                  const engine::ui::Image* backgroundImage);
  void Close();
  int place() const { return _place; }

  static constexpr float kOutX = 5;
  static constexpr float kSlideSeconds = 0.8f;
  static constexpr float kGlowGrowSeconds = 0.5f;
  static constexpr float kGlowTurnSeconds = 4;

 private:
  engine::ui::Image* _background = nullptr;
  int _place = 0;
};

}  // namespace Korvane
