// The offline reward: coins for the time the player was away (over 15 minutes, growing until
// three hours), taken as they are or multiplied by a rewarded video. Enabled once at start.
#pragma once

#include <string>

#include "di/Di.h"
#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Handle.h"
#include "rx/Disposable.h"

#include "Scripts/Infrastructure/Services/SaveLoad/DateTime.h"

namespace engine::ui {
class Button;
class Label;
}  // namespace engine::ui
namespace Infrastructure::Services {
class PersistentProgressService;
namespace BonusStats {
class BonusStatsService;
}
}  // namespace Infrastructure::Services

namespace Screens {

class OfflineRewardScreen : public engine::Component {
 public:
  using Interfaces = di::Interfaces<>;

  static constexpr Infrastructure::Services::TimeSpan _maxTime = std::chrono::hours(3);
  static constexpr Infrastructure::Services::TimeSpan _minIncomeTime = std::chrono::minutes(15);

  // Reads the time away from the saved record's last close.
  void Construct(Infrastructure::Services::BonusStats::BonusStatsService& bonusStatsService,
                 Infrastructure::Services::PersistentProgressService& persistentProgressService);

  // Shows the offer when the player was away long enough; otherwise starts the close stamp.
  void Enable();
  void Disable();
  // 1 pays at once; a larger multiplier pays after a watched video. Saves the record at once.
  void TakeIncome(int multiplier);

  // Hours (without the days) and minutes, as "hh:mm".
  static std::string FormatTimeAway(Infrastructure::Services::TimeSpan timeAway);
  // The shown amount's text: the number and the coin icon.
  static std::string CoinsText(int amount);

  // The share of the full reward the time away earns, 0..1.
  float IncomePercent = 0.f;

  bool isShown() const;
  bool isStamping() const { return _closeStamp.held(); }
  int offlineBonus() const { return _offlineBonus; }
  Infrastructure::Services::TimeSpan offlineTime() const { return _offlineTime; }

  void VisitFields(engine::FieldReader& fields) override;
  void OnCreate() override;

 private:
  void StartCloseStamp();
  void Hide();
  static void SetText(const engine::Handle<engine::ui::Label>& label, const std::string& text);

  Infrastructure::Services::TimeSpan _offlineTime{};
  int _offlineBonus = 0;
  engine::Handle<engine::ui::Label> _timeAwayText;
  engine::Handle<engine::ui::Label> _coinsIncomeText;
  engine::Handle<engine::ui::Label> _x3CoinsIncomeText;
  engine::Handle<engine::ui::Label> _x5CoinsIncomeText;
  engine::Handle<engine::ui::Label> _x7CoinsIncomeText;
  // The take button and the three multiplier buttons (the reward buttons show one of those).
  engine::Handle<engine::ui::Button> _x1Button;
  engine::Handle<engine::ui::Button> _x3Button;
  engine::Handle<engine::ui::Button> _x5Button;
  engine::Handle<engine::ui::Button> _x7Button;

  Infrastructure::Services::BonusStats::BonusStatsService* _bonusStatsService = nullptr;
  Infrastructure::Services::PersistentProgressService* _persistentProgressService = nullptr;
  rx::Disposable _closeStamp;
};

}  // namespace Screens
