/*
 * Works out how long the player was away, offers coins for it and keeps the last-close time
 * current for the next start. Construct derives the time away and the reward share, Enable shows
 * or skips the offer, and TakeIncome pays it. The close stamp overwrites LastGameClose every
 * frame, so it starts only once the offer is skipped or taken.
 */
#include "Scripts/Screens/OfflineRewardScreen.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/ui/Ui.h"
#include "rx/Scheduler.h"

#include "Scripts/AdHelper.h"
#include "Scripts/Infrastructure/Services/SaveLoad/PersistentProgressService.h"
#include "Scripts/Infrastructure/Services/UI/BonusStats/BonusStatsService.h"

namespace Screens {

using Infrastructure::Services::DateTime;
using Infrastructure::Services::TimeSpan;

ENGINE_REGISTER_COMPONENT(OfflineRewardScreen, "OfflineRewardScreen");
[[maybe_unused]] static const bool kOfflineRewardScreenInjectable = di::RegisterInjectable<OfflineRewardScreen>();

void OfflineRewardScreen::VisitFields(engine::FieldReader& fields) {
  fields("_timeAwayText", _timeAwayText)("_coinsIncomeText", _coinsIncomeText)(
      "_x3CoinsIncomeText", _x3CoinsIncomeText)("_x5CoinsIncomeText", _x5CoinsIncomeText)(
      "_x7CoinsIncomeText", _x7CoinsIncomeText)("_x1Button", _x1Button)("_x3Button", _x3Button)(
      "_x5Button", _x5Button)("_x7Button", _x7Button);
}

void OfflineRewardScreen::OnCreate() {
  const std::pair<engine::Handle<engine::ui::Button>*, int> buttons[] = {
      {&_x1Button, 1}, {&_x3Button, 3}, {&_x5Button, 5}, {&_x7Button, 7}};
  // The multiplier is copied into the lambda because the local array is gone by the time a button
  // is clicked. Buttons that are not set are skipped.
  for (const auto& [button, multiplier] : buttons)
    if (engine::ui::Button* live = button->get()) live->onClick().Add([this, m = multiplier] { TakeIncome(m); });
}

void OfflineRewardScreen::Construct(Infrastructure::Services::BonusStats::BonusStatsService& bonusStatsService,
                                    Infrastructure::Services::PersistentProgressService& persistentProgressService) {
  _bonusStatsService = &bonusStatsService;
  _persistentProgressService = &persistentProgressService;
  // Measured once here, so later stamps of LastGameClose do not alter the time on offer.
  _offlineTime = DateTime::Now() - persistentProgressService.Progress().GameStats.LastGameClose;
  SetText(_timeAwayText, FormatTimeAway(_offlineTime));
  const double seconds = std::chrono::duration<double>(_offlineTime).count();
  const double full = std::chrono::duration<double>(_maxTime).count();
  // 90 minutes gives 0.5 and five hours gives 1. A clock set back makes the time negative, which
  // gives 0.
  IncomePercent = static_cast<float>(std::clamp(seconds / full, 0.0, 1.0));
}

void OfflineRewardScreen::Enable() {
  // Exactly 15 minutes is still too short, and so is a negative time.
  if (_offlineTime <= _minIncomeTime) {
    Hide();
    StartCloseStamp();
    return;
  }
  object().SetActive(true);
  _offlineBonus = _bonusStatsService->GetOfflineBonusAmount(IncomePercent);
  // The share counts twice: the bonus amount is already scaled by it.
  const int amount = static_cast<int>(IncomePercent * static_cast<float>(_offlineBonus));
  // With a share of 0.5 and a bonus amount of 200 the labels show 100, 300, 500 and 700.
  SetText(_coinsIncomeText, CoinsText(amount));
  SetText(_x3CoinsIncomeText, CoinsText(3 * amount));
  SetText(_x5CoinsIncomeText, CoinsText(5 * amount));
  SetText(_x7CoinsIncomeText, CoinsText(7 * amount));
}

void OfflineRewardScreen::Disable() { Hide(); }

void OfflineRewardScreen::TakeIncome(int multiplier) {
  auto& stats = _persistentProgressService->Progress().GameStats;
  if (multiplier == 1) {
    // The cast drops the fraction: a share of 0.5 and a bonus of 201 pay 100 coins.
    stats.Coins = stats.Coins.Value() + static_cast<int>(IncomePercent * static_cast<float>(_offlineBonus));
    StartCloseStamp();
    Hide();
  } else {
    AdHelper::TryShowReward(
        AdHelper::OfflineBonus(multiplier), engine::Handle<engine::SceneObject>(&object()),
        [this, multiplier] {
          StartCloseStamp();
          // Looked up anew, as this callback may run after TakeIncome has returned.
          auto& paid = _persistentProgressService->Progress().GameStats;
          paid.Coins = paid.Coins.Value() + static_cast<int>(IncomePercent * static_cast<float>(multiplier) *
                                                             static_cast<float>(_offlineBonus));
          Hide();
        },
        nullptr);
  }
  // Before the video's outcome in the video case.
  _persistentProgressService->SaveProgress();
}

std::string OfflineRewardScreen::FormatTimeAway(TimeSpan timeAway) {
  // The sign is dropped, so a negative span still reads as a plain time. 26 hours and 5 minutes is
  // 1565 minutes: 26 % 24 leaves 2, and the text is "02:05".
  const long long totalMinutes = std::llabs(std::chrono::duration_cast<std::chrono::minutes>(timeAway).count());
  char text[16];
  std::snprintf(text, sizeof text, "%02lld:%02lld", totalMinutes / 60 % 24, totalMinutes % 60);
  return text;
}

std::string OfflineRewardScreen::CoinsText(int amount) { return std::to_string(amount) + " <sprite=0>"; }

void OfflineRewardScreen::StartCloseStamp() {
  // Enable and TakeIncome can both ask for the stamp; one subscription is enough.
  if (_closeStamp.held()) return;
  // Every frame until the process ends, so the next start knows when this one stopped.
  _closeStamp = rx::EveryFrame().Subscribe([this] {
    _persistentProgressService->Progress().GameStats.LastGameClose = DateTime::Now();
  });
}

// The object's own active switch is the only record of visibility; Enable and Hide set it.
bool OfflineRewardScreen::isShown() const { return object().activeSelf(); }

void OfflineRewardScreen::Hide() { object().SetActive(false); }

void OfflineRewardScreen::SetText(const engine::Handle<engine::ui::Label>& label, const std::string& text) {
  // A label that is not set is skipped, so a layout may leave some out.
  if (engine::ui::Label* live = label.get()) live->SetText(text);
}

}  // namespace Screens
