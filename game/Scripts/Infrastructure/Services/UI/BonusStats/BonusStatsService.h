// The bonus-statistics panel on the start screen: its rows sell permanent levels of attack,
// health and offline income. Adds the bought levels to the hero when a run starts.
#pragma once

#include <vector>

#include "di/Di.h"
#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine::ui {
class CanvasGroup;
}
namespace Infrastructure::Services {
class PersistentProgressService;
class PlayerStatsService;
}  // namespace Infrastructure::Services

namespace Infrastructure::Services::BonusStats {

class BonusStat;

class BonusStatsService : public engine::Component {
 public:
  using Interfaces = di::Interfaces<>;

  void Construct(PlayerStatsService& playerStatsService, PersistentProgressService& persistentProgressService);

  // With the hero choice: every showing starts the rows afresh, and every hiding keeps the
  // count of passed video offers.
  void Show();
  void Hide();

  // At run start: the attack and health rows' percentages onto the hero's statistics.
  void AddBonusStats();
  // The health row's percentage (the heal pick-up heals that much more).
  float GetHealthBonusPercent() const;
  // The income row's offline reward for `percent` (0 to 1) of the full time away.
  int GetOfflineBonusAmount(float percent) const;

  // A video was started from a row during this showing.
  bool IsWatchedReward = false;

  bool isShown() const;
  // Live for the player (after the first played level), not just present.
  bool isOpen() const;
  const std::vector<engine::Handle<BonusStat>>& bonusButtons() const;

  void OnEnable() override;

 private:
  template <class Row>
  Row* Find() const;

  mutable std::vector<engine::Handle<BonusStat>> _bonusButtons;
  engine::Handle<engine::ui::CanvasGroup> _canvasGroup;
  PlayerStatsService* _playerStatsService = nullptr;
  PersistentProgressService* _persistentProgressService = nullptr;
};

}  // namespace Infrastructure::Services::BonusStats
