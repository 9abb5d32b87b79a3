/*
 * Runs one row of the panel: it prices the next level, sells it for coins or a video, and keeps
 * the texts and the button in step with the saved progress. Subscriptions made in OnEnable drive
 * everything shown: a level change refreshes the texts and the button, a coin change only the
 * button. Buy therefore just changes the saved values and lets the subscriptions redraw. The rows
 * under one parent know each other, because a video taken on one of them closes the video offer on
 * the others.
 */
#include "Scripts/Infrastructure/Services/UI/BonusStats/BonusStat.h"

#include <cmath>

#include "engine/SceneObject.h"
#include "engine/ui/Ui.h"

#include "Scripts/AdHelper.h"
#include "Scripts/Infrastructure/Services/SaveLoad/PersistentProgressService.h"
#include "Scripts/Infrastructure/Services/UI/BonusStats/BonusStatsService.h"
#include "Scripts/Infrastructure/Services/UI/ObjectSwitch.h"

namespace Infrastructure::Services::BonusStats {

namespace {

void SetText(const engine::Handle<engine::ui::Label>& label, std::string text) {
  if (engine::ui::Label* live = label.get()) live->SetText(std::move(text));
}

}  // namespace

void BonusStat::VisitFields(engine::FieldReader& fields) {
  fields("_placement", _placement)("_basePrice", _basePrice)("_priceMultiplier", _priceMultiplier)(
      "_percentagePerLevel", _percentagePerLevel)("_bonusStatName", _bonusStatName)(
      "_availableToBuyText", _availableToBuyText)("_noMoneyCostText", _noMoneyCostText)(
      "_currentBonusText", _currentBonusText)("_lvlText", _lvlText)("_currentButton", _currentButton)(
      "_buyButton", _buyButton)("_adsButton", _adsButton);
}

void BonusStat::Construct(PersistentProgressService& progressService) { _progressService = &progressService; }

void BonusStat::OnCreate() {
  // The service sits above the row; its handle may stay empty, and Buy checks it before use.
  _bonusStatsService = object().GetComponentInParent<BonusStatsService>();
  if (engine::Transform* parent = object().transform().parent()) {
    std::vector<BonusStat*> rows;
    // The search starts from the parent, so the list holds this row as well as its siblings.
    // Without a parent it stays empty and PanelWatchedAd reports false.
    parent->object().GetComponentsInChildren(rows, true);
    for (BonusStat* row : rows) _bonusStats.emplace_back(row);
  }
  if (engine::ui::Button* button = _currentButton.get()) button->onClick().Add([this] { Buy(); });
}

// Each showing of the panel starts afresh: no video bought yet, the texts and the button as
// the saved levels and the coins stand now, and followed while shown.
void BonusStat::OnEnable() {
  WatchedAd = false;
  PurchasedPlayerStats& stats = Stats();
  // Nothing here calls RefreshInfo directly; the subscriptions do. They end when the row is
  // switched off, so showing the panel again does not stack a second set.
  for (rx::ReactiveProperty<int>* level : {&stats.BonusAttackLevel, &stats.BonusHealthLevel, &stats.OfflineBonusLevel})
    level->Subscribe([this] { RefreshInfo(); }).AddTo(*this, engine::Lifetime::UntilDisabled);
  _progressService->Progress()
      .GameStats.Coins.Subscribe([this] { RestartButtonCheck(); })
      .AddTo(*this, engine::Lifetime::UntilDisabled);
}

PurchasedPlayerStats& BonusStat::Stats() const { return _progressService->Progress().PurchasedPlayerStats; }

// The price of going from `level` to the next one, growing by a fixed step: with the defaults
// level 0 costs 25 and level 3 costs 55. Under the default rounding mode a half goes to the even
// neighbour, so 22.5 becomes 22.
int BonusStat::GetCost(int level) const {
  return static_cast<int>(std::nearbyint(_basePrice + _priceMultiplier * static_cast<float>(level)));
}

int BonusStat::GetActualUpgradePercent() const { return _percentagePerLevel * Level(); }

// Whole percent, not a fraction: level 3 at 5 per level gives 15, not 0.15.
float BonusStat::GetPercentage() const { return static_cast<float>(GetActualUpgradePercent()); }

bool BonusStat::CanBuyUpgrade() const {
  return _progressService->Progress().GameStats.Coins.Value() >= GetCost(Level());
}

void BonusStat::Buy() {
  rx::ReactiveProperty<int>& coins = _progressService->Progress().GameStats.Coins;
  // The cost is taken before anything changes, since granting the level raises the price.
  const int cost = GetCost(Level());
  if (coins.Value() >= cost) {
    // Coins go first and GrantLevel saves last, so the one save holds both the payment and the
    // level.
    coins = coins.Value() - cost;
    GrantLevel();
    return;
  }
  // One level per showing comes from a video, whichever row it was bought on.
  if (PanelWatchedAd()) return;
  const bool shown = AdHelper::TryShowReward(
      _placement, engine::Handle<engine::SceneObject>(&object()),
      [this] {
        // Set before the level is granted: the level change restarts the button check, which must
        // already find the video taken.
        WatchedAd = true;
        GrantLevel();
      },
      nullptr);
  // This mark follows the start of the video, while WatchedAd waits for the reward. Hide reads the
  // mark to tell a used offer from a passed one.
  if (shown) {
    if (BonusStatsService* service = _bonusStatsService.get()) service->IsWatchedReward = true;
  }
}

void BonusStat::GrantLevel() {
  rx::ReactiveProperty<int>& level = UpgradeLevel();
  level = level.Value() + 1;
  _progressService->SaveProgress();
}

// Both faces of the button carry the same price, so either can be shown without another refresh.
// The button is checked again at the end because a new level changes the price even when the coins
// stay the same.
void BonusStat::RefreshInfo() {
  const std::string price = std::to_string(GetCost(Level())) + CoinSuffix;
  SetText(_availableToBuyText, price);
  SetText(_noMoneyCostText, price);
  SetText(_lvlText, _bonusStatName + std::to_string(Level()));
  BonusTextRefresh();
  RestartButtonCheck();
}

void BonusStat::BonusTextRefresh() { SetText(_currentBonusText, std::to_string(GetActualUpgradePercent()) + "%"); }

void BonusStat::RestartButtonCheck() {
  // At most one check may run. An older one still waiting for a video could otherwise switch the
  // video face on after the coins had become enough.
  StopRoutine(_buttonCheck);
  if (IsActiveAndEnabled()) _buttonCheck = StartRoutine(CheckButton());
}

// Settles at once on the buy face if the coins suffice: at a price of 25, 25 coins are enough.
// With 24 the button goes dead with both faces hidden, and the routine waits until a video can be
// offered.
engine::Routine BonusStat::CheckButton() {
  engine::ui::Button* button = _currentButton.get();
  if (CanBuyUpgrade()) {
    if (button != nullptr) button->SetInteractable(true);
    SetActive(_buyButton, true);
    SetActive(_adsButton, false);
    co_return;
  }
  if (button != nullptr) button->SetInteractable(false);
  SetActive(_buyButton, false);
  SetActive(_adsButton, false);
  // WatchedAd is cleared only in OnEnable, so once a video has been taken this wait holds for the
  // rest of the showing, unless a coin or level change restarts the check.
  co_await engine::WaitWhile([this] { return PanelWatchedAd() || !AdHelper::CanShowReward(); });
  // Looked up again, since the button may have gone during the wait.
  if (engine::ui::Button* live = _currentButton.get()) live->SetInteractable(true);
  SetActive(_adsButton, true);
}

// Asks the whole panel rather than this row, which is what limits videos to one level per showing.
bool BonusStat::PanelWatchedAd() const {
  for (const auto& row : _bonusStats)
    if (const BonusStat* live = row.get(); live != nullptr && live->WatchedAd) return true;
  return false;
}

bool BonusStat::showsBuyFace() const { return Shows(_buyButton); }
bool BonusStat::showsAdsFace() const { return Shows(_adsButton); }

}  // namespace Infrastructure::Services::BonusStats
