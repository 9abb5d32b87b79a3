/*
 * Switches the bonus panel on and off, counts whether its video offers were used or passed over,
 * and turns the rows' saved levels into values for the rest of the game. The rows are found once
 * among the children and then looked up by type. Show relies on OnEnable to reset the panel, and
 * Hide judges the offers before switching the object off, because isOpen is false afterwards. The
 * query methods work whether or not the panel is on screen.
 */
#include "Scripts/Infrastructure/Services/UI/BonusStats/BonusStatsService.h"

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/ui/Ui.h"

#include "Scripts/AdHelper.h"
#include "Scripts/Infrastructure/Services/Player/PlayerStatsService.h"
#include "Scripts/Infrastructure/Services/SaveLoad/PersistentProgressService.h"
#include "Scripts/Infrastructure/Services/UI/BonusStats/BonusAttack.h"
#include "Scripts/Infrastructure/Services/UI/BonusStats/BonusHealth.h"
#include "Scripts/Infrastructure/Services/UI/BonusStats/BonusIncome.h"

namespace Infrastructure::Services::BonusStats {

ENGINE_REGISTER_COMPONENT(BonusStatsService, "BonusStatsService");
[[maybe_unused]] static const bool kBonusStatsServiceInjectable = di::RegisterInjectable<BonusStatsService>();

using StaticData::UpgradeType;

void BonusStatsService::Construct(PlayerStatsService& playerStatsService,
                                  PersistentProgressService& persistentProgressService) {
  _playerStatsService = &playerStatsService;
  _persistentProgressService = &persistentProgressService;
}

// Found on first use: the panel may be asked before it was ever shown.
const std::vector<engine::Handle<BonusStat>>& BonusStatsService::bonusButtons() const {
  // An empty result is not remembered as final: the search runs again on each call until a row
  // turns up. The cache is mutable so that const queries can fill it.
  if (_bonusButtons.empty()) {
    std::vector<BonusStat*> rows;
    object().GetComponentsInChildren(rows, true);
    for (BonusStat* row : rows) _bonusButtons.emplace_back(row);
  }
  return _bonusButtons;
}

// Returns the first row of the wanted type. A missing row is logged and gives null, and the
// callers below then add nothing or answer zero.
template <class Row>
Row* BonusStatsService::Find() const {
  for (const auto& row : bonusButtons())
    if (auto* match = dynamic_cast<Row*>(row.get())) return match;
  engine::Log::Error("the bonus-statistics panel has no row " + std::string(di::TypeName<Row>()) +
                     "; it counts as level 0");
  return nullptr;
}

void BonusStatsService::Show() {
  // Off and on again: the rows and the panel reset themselves when switched on.
  if (object().activeSelf()) object().SetActive(false);
  object().SetActive(true);
}

void BonusStatsService::Hide() {
  // A second Hide in a row stops here, so one showing is counted at most once.
  if (!object().activeSelf()) return;
  GameAds& ads = _persistentProgressService->Progress().GameAds;
  if (IsWatchedReward) {
    ads.RewardUsed();
  } else if (isOpen()) {  // an unseen panel offered nothing
    bool offered = false;
    for (const auto& row : bonusButtons())
      if (const BonusStat* live = row.get(); live != nullptr && !live->CanBuyUpgrade()) offered = true;
    // Without a video ready the player had nothing to pass over, so nothing is counted.
    if (offered && AdHelper::CanShowReward()) ads.RewardSkipped();
  }
  object().SetActive(false);
}

void BonusStatsService::OnEnable() {
  IsWatchedReward = false;
  // Looked up on the first showing and kept; isOpen reads the same handle and answers false while
  // it is empty.
  if (!_canvasGroup) _canvasGroup = GetComponent<engine::ui::CanvasGroup>();
  // A player who has not played yet has nothing to spend: the panel stays, unseen and inert.
  const bool open = _persistentProgressService->Progress().GameStats.PlayedLevelsCount > 0;
  if (engine::ui::CanvasGroup* group = _canvasGroup.get()) {
    // These three values are what isOpen later reads back. With no level played the object is
    // active, so isShown can be true while isOpen is false.
    group->SetAlpha(open ? 1.f : 0.f);
    group->SetInteractable(open);
    group->SetBlocksRaycasts(open);
  }
  // Brings the panel onto its anchor, wherever it was placed before.
  if (auto* rect = GetComponent<engine::ui::RectTransform>()) rect->SetAnchoredPosition({0.f, 0.f});
}

bool BonusStatsService::isShown() const { return object().activeInHierarchy(); }

bool BonusStatsService::isOpen() const {
  const engine::ui::CanvasGroup* group = _canvasGroup.get();
  return isShown() && group != nullptr && group->alpha() > 0.f && group->interactable();
}

// Adds percentage points on top of the current values: an attack row at level 3 with 5 per level
// adds 15. Nothing here remembers an earlier call, so a second call on the same statistics would
// add the bonus twice.
void BonusStatsService::AddBonusStats() {
  if (const BonusAttack* attack = Find<BonusAttack>()) {
    auto& value = _playerStatsService->GetUpgradableFloat(UpgradeType::AttackStrength);
    value = value.Value() + attack->GetPercentage();
  }
  if (const BonusHealth* health = Find<BonusHealth>()) {
    auto& value = _playerStatsService->GetUpgradableFloat(UpgradeType::Health);
    value = value.Value() + health->GetPercentage();
  }
}

float BonusStatsService::GetHealthBonusPercent() const {
  const BonusHealth* health = Find<BonusHealth>();
  return health != nullptr ? health->GetPercentage() : 0.f;
}

int BonusStatsService::GetOfflineBonusAmount(float percent) const {
  const BonusIncome* income = Find<BonusIncome>();
  return income != nullptr ? income->GetOfflineBonusAmount(percent) : 0;
}

}  // namespace Infrastructure::Services::BonusStats
