/*
 * Works out the coins of a finished run and pays them, plain or multiplied. OnEnable fixes the
 * base amount and writes the labels, and a click pays from that same base, so the screen has to be
 * enabled before a button is used. Both paths go through Pay, which saves the progress, and then
 * enter the reset state; the multiplied one does so only from the video's reward callback.
 */
#include "Scripts/Infrastructure/Services/UI/EndGame/EndGameAdButtons.h"

#include <algorithm>

#include "di/Di.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/ui/Ui.h"

#include "Scripts/AdHelper.h"
#include "Scripts/Infrastructure/Services/InGameStats/InGameStatsService.h"
#include "Scripts/Infrastructure/Services/SaveLoad/PersistentProgressService.h"
#include "Scripts/Infrastructure/Services/UI/EndGame/RateUsService.h"
#include "Scripts/Infrastructure/StateMachine/GameLoopStateMachine.h"
#include "Scripts/Infrastructure/StateMachine/States/ResetState.h"
#include "Scripts/Infrastructure/StaticData/SafeMath.h"

namespace Infrastructure::Services::EndGame {

ENGINE_REGISTER_COMPONENT(EndGameAdButtons, "EndGameAdButtons");
[[maybe_unused]] static const bool kEndGameAdButtonsInjectable = di::RegisterInjectable<EndGameAdButtons>();

using StateMachine::States::ResetState;

void EndGameAdButtons::VisitFields(engine::FieldReader& fields) {
  fields("_modificator", _modificator)("_adButtonText", _adButtonText)("_adTwiceButtonText", _adTwiceButtonText)(
      "_adTripleButtonText", _adTripleButtonText)("_adSevenButtonText", _adSevenButtonText)("_buttons", _buttons);
}

void EndGameAdButtons::Construct(InGameStats::InGameStatsService& inGameStatsService,
                                 PersistentProgressService& persistentProgressService,
                                 StateMachine::GameLoopStateMachine& gameLoopStateMachine,
                                 RateUsService& rateUsService) {
  _inGameStatsService = &inGameStatsService;
  _persistentProgressService = &persistentProgressService;
  _gameLoopStateMachine = &gameLoopStateMachine;
  _rateUsService = &rateUsService;
}

void EndGameAdButtons::OnCreate() {
  for (const AdButton& entry : _buttons)
    if (engine::ui::Button* button = entry.Button.get())
      button->onClick().Add([this, multiplier = entry.Multiplier] { OnAdButtonClick(multiplier); });
}

int EndGameAdButtons::MoneyAmount(float modificator, int currentLevel, int kills) {
  // Integer division counts full hundreds of kills, with a floor of 5. With a modificator of 0.6,
  // level 2 and 1234 kills the base is 12, and 2.2 * 12 = 26.4 pays 26 coins; 300 kills in level 0
  // pay the minimum of 5.
  const int base = std::max(kills / 100, 5);
  const float amount = (modificator * static_cast<float>(currentLevel) + 1.f) * static_cast<float>(base);
  return StaticData::TruncateToInt(amount);
}

std::string EndGameAdButtons::AmountText(int amount) {
  std::string text = AmountFormat;
  // The format must contain the placeholder: if find failed, replace would throw
  // std::out_of_range.
  return text.replace(text.find("{0}"), 3, std::to_string(amount));
}

void EndGameAdButtons::OnEnable() {
  if (!_inGameStatsService || !_persistentProgressService) return;
  _moneyAmount = MoneyAmount(_modificator, _persistentProgressService->Progress().GameStats.CurrentLevel,
                             _inGameStatsService->EnemyDeathCount);
  // The multipliers shown are fixed here, while a click pays the Multiplier of its entry in
  // _buttons, so the two must be changed together. A base of 26 shows 26, 78, 130 and 182.
  const std::pair<engine::ui::Label*, int> texts[] = {
      {_adButtonText.get(), 1}, {_adTwiceButtonText.get(), 3}, {_adTripleButtonText.get(), 5}, {_adSevenButtonText.get(), 7}};
  for (const auto& [label, multiplier] : texts)
    if (label) label->SetText(AmountText(StaticData::ClampToInt(static_cast<long long>(_moneyAmount) * multiplier)));
}

void EndGameAdButtons::Pay(int coins) {
  GameStats& stats = _persistentProgressService->Progress().GameStats;
  // The sum is made in long long and then clamped, so a balance near the int limit stops there
  // instead of overflowing.
  stats.Coins.SetValue(StaticData::ClampToInt(static_cast<long long>(stats.Coins.Value()) + coins));
  // The reward is part of the run's result: it must survive a quit on the next screen.
  _persistentProgressService->SaveProgress();
}

void EndGameAdButtons::OnAdButtonClick(int multiplier) {
  if (!_persistentProgressService) return;
  // The plain amount needs no video. The rating prompt takes the place of the interstitial, so the
  // player gets one or the other.
  if (multiplier <= 1) {
    Pay(_moneyAmount);
    _gameLoopStateMachine->Enter<ResetState>();
    if (_rateUsService->CanBeShown()) _rateUsService->Show();
    else AdHelper::TryShowInterstitial(AdHelper::NextLevelButton);
    return;
  }
  const int coins = StaticData::ClampToInt(static_cast<long long>(_moneyAmount) * multiplier);
  // The coins are computed at the press and captured by value, so the payment does not depend on
  // _moneyAmount staying unchanged during the video.
  AdHelper::TryShowReward(AdHelper::EndGameReward(multiplier), engine::Handle<engine::SceneObject>(&object()),
                          [this, coins] {
                            Pay(coins);
                            _gameLoopStateMachine->Enter<ResetState>();
                          },
                          nullptr);
}

}  // namespace Infrastructure::Services::EndGame
