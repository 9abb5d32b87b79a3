// The revive offer shown when the hero's hit points fall to zero: a rewarded video brings the
// hero back at full health; declining it, or letting the five-second count run out, loses the run.
#pragma once

#include <string_view>

#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Handle.h"
#include "engine/Routine.h"

namespace engine {
class Animator;
}
namespace engine::ui {
class Canvas;
class Image;
class Label;
}  // namespace engine::ui
namespace Player {
class PlayerHealth;
}
namespace Infrastructure::Factories {
class PlayerFactory;
}
namespace Infrastructure::Services {
class PlayerStatsService;
}
namespace Infrastructure::Services::Pause {
class TimeScaleRevertService;
}
namespace Infrastructure::StateMachine {
class GameLoopStateMachine;
}

namespace Infrastructure::Services::Revive {

class ReviveService : public engine::Component {
 public:
  static constexpr float ReviveTime = 5.f;  // real seconds of the count

  void Construct(StateMachine::GameLoopStateMachine& gameLoopStateMachine, PlayerStatsService& playerStatsService,
                 Factories::PlayerFactory& playerFactory, Pause::TimeScaleRevertService& timeScaleRevertService);

  // Opens the offer for the fallen hero, or loses the run at once when no video is loaded. A
  // second fall while the offer is open changes nothing.
  void Show(Player::PlayerHealth& playerHealth);
  // The buttons.
  void Revive();
  void NoThanks();

  bool isOpen() const { return _isOpen; }
  bool isWatchingAd() const { return _isWatchingAd; }

  void VisitFields(engine::FieldReader& fields) override;
  void OnCreate() override;

 private:
  engine::Routine Countdown();
  void OnReviveWatched();
  void OnReviveFailed();
  void SetDisplay(int seconds, float fill);
  void Trigger(std::string_view name, bool shown);
  void KillHero();
  void StopCountdown();

  engine::Handle<engine::Animator> _animator;
  engine::Handle<engine::ui::Canvas> _canvas;
  engine::Handle<engine::ui::Label> _counterText;
  engine::Handle<engine::ui::Image> _counterImage;
  engine::Handle<engine::SceneObject> _reviveButton;
  engine::Handle<engine::SceneObject> _noThanksButton;
  engine::Handle<Player::PlayerHealth> _playerHealth;
  bool _isWatchingAd = false;
  bool _isOpen = false;
  engine::RoutineHandle _countdown;

  StateMachine::GameLoopStateMachine* _gameLoopStateMachine = nullptr;
  PlayerStatsService* _playerStatsService = nullptr;
  Factories::PlayerFactory* _playerFactory = nullptr;
  Pause::TimeScaleRevertService* _timeScaleRevertService = nullptr;
};

}  // namespace Infrastructure::Services::Revive
