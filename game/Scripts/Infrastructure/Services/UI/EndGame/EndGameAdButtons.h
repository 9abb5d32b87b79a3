// The result screens' reward buttons: the run's coins as they are, or multiplied by a
// rewarded video; either way the game goes back to the hero choice.
#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Handle.h"

namespace engine::ui {
class Button;
class Label;
}  // namespace engine::ui
namespace Infrastructure::Services {
class PersistentProgressService;
}
namespace Infrastructure::Services::InGameStats {
class InGameStatsService;
}
namespace Infrastructure::StateMachine {
class GameLoopStateMachine;
}

namespace Infrastructure::Services::EndGame {

class RateUsService;

class EndGameAdButtons : public engine::Component {
 public:
  static constexpr const char* AmountFormat = "{0}  <sprite=0>";

  // One button and the multiplier it pays.
  struct AdButton {
    engine::Handle<engine::ui::Button> Button;
    int Multiplier = 1;
    void VisitFields(engine::FieldReader& fields) { fields("Button", Button)("Multiplier", Multiplier); }
  };

  void Construct(InGameStats::InGameStatsService& inGameStatsService,
                 PersistentProgressService& persistentProgressService,
                 StateMachine::GameLoopStateMachine& gameLoopStateMachine, RateUsService& rateUsService);

  // The coins of a run with `kills` kills in level `currentLevel` (0-based).
  static int MoneyAmount(float modificator, int currentLevel, int kills);
  static std::string AmountText(int amount);

  void OnAdButtonClick(int multiplier);

  int moneyAmount() const { return _moneyAmount; }

  void VisitFields(engine::FieldReader& fields) override;
  void OnCreate() override;
  void OnEnable() override;

 private:
  void Pay(int coins);

  float _modificator = 0.6f;
  int _moneyAmount = 0;
  engine::Handle<engine::ui::Label> _adButtonText;
  engine::Handle<engine::ui::Label> _adTwiceButtonText;
  engine::Handle<engine::ui::Label> _adTripleButtonText;
  engine::Handle<engine::ui::Label> _adSevenButtonText;
  std::vector<AdButton> _buttons;

  InGameStats::InGameStatsService* _inGameStatsService = nullptr;
  PersistentProgressService* _persistentProgressService = nullptr;
  StateMachine::GameLoopStateMachine* _gameLoopStateMachine = nullptr;
  RateUsService* _rateUsService = nullptr;
};

}  // namespace Infrastructure::Services::EndGame
