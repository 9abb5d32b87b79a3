/*
 * Offers a revive for a rewarded video while time stands still and a countdown runs. Show opens
 * the window and starts Countdown; it ends by a watched video, by a refusal or by the count
 * running out. The last two end in LooseState with the hero killed, while a revive refills the
 * health and leaves time stopped for the tap-to-resume overlay. The flag _isOpen keeps the button
 * handlers from acting on a closed window.
 */
#include "Scripts/Infrastructure/Services/UI/Revive/ReviveService.h"

#include <string>

#include "di/Di.h"
#include "engine/Animator.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/ui/Ui.h"

#include "Scripts/AdHelper.h"
#include "Scripts/Infrastructure/Factories/PlayerFactory.h"
#include "Scripts/Infrastructure/Services/Player/PlayerStatsService.h"
#include "Scripts/Infrastructure/Services/UI/Pause/TimeScaleRevertService.h"
#include "Scripts/Infrastructure/StateMachine/GameLoopStateMachine.h"
#include "Scripts/Infrastructure/StateMachine/States/LooseState.h"
#include "Scripts/Player/PlayerHealth.h"

namespace Infrastructure::Services::Revive {

ENGINE_REGISTER_COMPONENT(ReviveService, "ReviveService");
[[maybe_unused]] static const bool kReviveServiceInjectable = di::RegisterInjectable<ReviveService>();

using StateMachine::States::LooseState;

void ReviveService::VisitFields(engine::FieldReader& fields) {
  fields("_counterText", _counterText)("_counterImage", _counterImage)("_reviveButton", _reviveButton)(
      "_noThanksButton", _noThanksButton);
}

void ReviveService::Construct(StateMachine::GameLoopStateMachine& gameLoopStateMachine,
                              PlayerStatsService& playerStatsService, Factories::PlayerFactory& playerFactory,
                              Pause::TimeScaleRevertService& timeScaleRevertService) {
  _gameLoopStateMachine = &gameLoopStateMachine;
  _playerStatsService = &playerStatsService;
  _playerFactory = &playerFactory;
  _timeScaleRevertService = &timeScaleRevertService;
}

void ReviveService::OnCreate() {
  _animator = GetComponent<engine::Animator>();
  _canvas = GetComponent<engine::ui::Canvas>();
  auto bind = [](const engine::Handle<engine::SceneObject>& object, auto action) {
    if (engine::SceneObject* live = object.get())
      if (auto* button = live->GetComponent<engine::ui::Button>()) button->onClick().Add(action);
  };
  bind(_reviveButton, [this] { Revive(); });
  bind(_noThanksButton, [this] { NoThanks(); });
}

void ReviveService::Trigger(std::string_view name, bool shown) {
  if (engine::Animator* animator = _animator.get()) animator->SetTrigger(name);
  if (engine::ui::Canvas* canvas = _canvas.get()) canvas->SetEnabled(shown);
}

void ReviveService::SetDisplay(int seconds, float fill) {
  if (engine::ui::Label* text = _counterText.get()) text->SetText(std::to_string(seconds));
  if (engine::ui::Image* image = _counterImage.get()) image->SetFillAmount(fill);
}

// Forgets the hero afterwards, so a second call does nothing.
void ReviveService::KillHero() {
  if (::Player::PlayerHealth* health = _playerHealth.get()) health->Kill();
  _playerHealth = nullptr;
}

void ReviveService::StopCountdown() {
  if (_countdown.running()) StopRoutine(_countdown);
  _countdown = {};
}

void ReviveService::Show(::Player::PlayerHealth& playerHealth) {
  // A second call while the window is open would start another countdown.
  if (_isOpen) return;
  _playerHealth = engine::Handle<::Player::PlayerHealth>(&playerHealth);
  // With no video to offer, the window never opens and the time scale is not touched.
  if (!AdHelper::CanShowReward()) {
    // The loss comes before the hero is killed.
    _gameLoopStateMachine->Enter<LooseState>();
    KillHero();
    return;
  }
  _isOpen = true;
  _isWatchingAd = false;
  Trigger("Open", true);
  engine::Time::SetScale(0.f);
  _countdown = StartRoutine(Countdown());
}

engine::Routine ReviveService::Countdown() {
  SetDisplay(static_cast<int>(ReviveTime), 1.f);
  // Real time, because the time scale is 0 here. The full count stands for this second before it
  // starts to run.
  co_await engine::WaitRealSeconds(1.f);
  double endTime = engine::Time::RealNow() + ReviveTime;
  for (;;) {
    if (engine::Time::RealNow() >= endTime) {
      SetDisplay(0, 0.f);
      co_await engine::NextFrame();
      _isOpen = false;
      // Forgotten before the steps below, so a StopCountdown reached from them would not stop the
      // routine they run in.
      _countdown = {};
      engine::Time::SetScale(1.f);
      Trigger("Close", false);
      KillHero();
      _gameLoopStateMachine->Enter<LooseState>();
      co_return;
    }
    const double waitStart = engine::Time::RealNow();
    if (_isWatchingAd) {
      // The count stands still while a video plays.
      co_await engine::WaitWhile([this] { return _isWatchingAd; });
      // A 30-second video begun with 4 seconds left moves the end by 30, so 4 seconds remain
      // afterwards.
      endTime += engine::Time::RealNow() - waitStart;
    }
    const double left = endTime - engine::Time::RealNow();
    // The cast drops the fraction: 2.7 seconds left show as 2, while the fill keeps shrinking
    // smoothly.
    SetDisplay(static_cast<int>(left), static_cast<float>(left / ReviveTime));
    co_await engine::NextFrame();
  }
}

void ReviveService::Revive() {
  if (!_isOpen || _isWatchingAd) return;
  // Set before the call: a substitute interstitial grants the revive inside it.
  _isWatchingAd = true;
  const bool shown = AdHelper::TryShowReward(
      AdHelper::Revive, engine::Handle<engine::SceneObject>(&object()), [this] { OnReviveWatched(); },
      [this] { OnReviveFailed(); });
  // If the flag stayed set with no video running, the countdown would wait on it and the button
  // would stay dead.
  if (!shown) _isWatchingAd = false;
}

void ReviveService::OnReviveWatched() {
  _isWatchingAd = false;
  // A reward that arrives after the window has closed clears the flag and revives nobody.
  if (!_isOpen) return;
  _isOpen = false;
  Trigger("Revive", false);
  // The time scale stays 0 here; the press on this overlay sets it back to 1.
  _timeScaleRevertService->Show();
  _playerStatsService->Health() = _playerStatsService->GetCurrentFloat(StaticData::UpgradeType::Health).Value();
  StopCountdown();
  _playerFactory->MakeExplosion();
  // Dropped without a kill, since this hero lives on.
  _playerHealth = nullptr;
  // Puts the full count back on the display after the countdown was cut short.
  SetDisplay(static_cast<int>(ReviveTime), 1.f);
}

void ReviveService::OnReviveFailed() { _isWatchingAd = false; }

void ReviveService::NoThanks() {
  if (!_isOpen) return;
  _isOpen = false;
  // Stopped first, so the countdown cannot run out later and enter the loss a second time.
  StopCountdown();
  engine::Time::SetScale(1.f);
  _gameLoopStateMachine->Enter<LooseState>();
  KillHero();
  Trigger("Close", false);
}

}  // namespace Infrastructure::Services::Revive
