// One row of the bonus-statistics panel: a permanent statistic bought level by level with coins,
// or one level for a rewarded video when the coins fall short.
#pragma once

#include <string>
#include <vector>

#include "di/Di.h"
#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Handle.h"
#include "rx/ReactiveProperty.h"

namespace engine {
class SceneObject;
}
namespace engine::ui {
class Button;
class Label;
}  // namespace engine::ui
namespace Infrastructure::Services {
class PersistentProgressService;
struct PurchasedPlayerStats;
}  // namespace Infrastructure::Services

namespace Infrastructure::Services::BonusStats {

class BonusStatsService;

class BonusStat : public engine::Component {
 public:
  static constexpr const char* CoinSuffix = " <sprite=0>";

  void Construct(PersistentProgressService& progressService);

  // The saved level of this row's statistic.
  virtual rx::ReactiveProperty<int>& UpgradeLevel() const = 0;

  int GetCost(int level) const;
  int GetActualUpgradePercent() const;
  float GetPercentage() const;
  bool CanBuyUpgrade() const;
  // The row's button: a level for coins, or, short of them, for a rewarded video. Either way
  // the level and the coins change together and are saved at once.
  void Buy();

  // A level of this row was had for a video during this showing of the panel.
  bool WatchedAd = false;

  engine::ui::Button* button() const { return _currentButton.get(); }
  bool showsBuyFace() const;
  bool showsAdsFace() const;

  void VisitFields(engine::FieldReader& fields) override;
  void OnCreate() override;
  void OnEnable() override;

 protected:
  virtual void BonusTextRefresh();
  PurchasedPlayerStats& Stats() const;
  int Level() const { return UpgradeLevel().Value(); }

  engine::Handle<engine::ui::Label> _currentBonusText;

 private:
  void RefreshInfo();
  void RestartButtonCheck();
  engine::Routine CheckButton();
  bool PanelWatchedAd() const;
  void GrantLevel();

  std::string _placement;
  float _basePrice = 25.f;
  float _priceMultiplier = 10.f;
  int _percentagePerLevel = 5;
  std::string _bonusStatName;
  engine::Handle<engine::ui::Label> _availableToBuyText;
  engine::Handle<engine::ui::Label> _noMoneyCostText;
  engine::Handle<engine::ui::Label> _lvlText;
  engine::Handle<engine::ui::Button> _currentButton;
  engine::Handle<engine::SceneObject> _buyButton;
  engine::Handle<engine::SceneObject> _adsButton;

  PersistentProgressService* _progressService = nullptr;
  std::vector<engine::Handle<BonusStat>> _bonusStats;
  engine::Handle<BonusStatsService> _bonusStatsService;
  engine::RoutineHandle _buttonCheck;
};

}  // namespace Infrastructure::Services::BonusStats
