/*
 * Fills the plates of a result screen with their figures. The base class finds the label and
 * writes to it when the plate is enabled; the derived plates supply the wording through Text,
 * reading a service handed to them by Construct. Nothing is subscribed, so a figure that changes
 * while the screen is up is not redrawn until the next enabling.
 */
#include "Scripts/Infrastructure/Services/UI/EndGame/ResultPlates.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

#include "di/Di.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/ui/Ui.h"

#include "Scripts/Infrastructure/Services/Collectables/CollectablesSpawnerService.h"
#include "Scripts/Infrastructure/Services/InGameStats/InGameStatsService.h"
#include "Scripts/Infrastructure/Services/Progress/ProgressService.h"
#include "Scripts/Infrastructure/Services/SaveLoad/PersistentProgressService.h"

namespace Infrastructure::Services::EndGame {

ENGINE_REGISTER_COMPONENT(BombsPlate, "BombsPlate");
ENGINE_REGISTER_COMPONENT(FakeScorePlate, "FakeScorePlate");
ENGINE_REGISTER_COMPONENT(KillsPlate, "KillsPlate");
ENGINE_REGISTER_COMPONENT(MoneyPlate, "MoneyPlate");
ENGINE_REGISTER_COMPONENT(ResultTimePlate, "ResultTimePlate");
[[maybe_unused]] static const bool kBombsPlateInjectable = di::RegisterInjectable<BombsPlate>();
[[maybe_unused]] static const bool kFakeScorePlateInjectable = di::RegisterInjectable<FakeScorePlate>();
[[maybe_unused]] static const bool kKillsPlateInjectable = di::RegisterInjectable<KillsPlate>();
[[maybe_unused]] static const bool kMoneyPlateInjectable = di::RegisterInjectable<MoneyPlate>();
[[maybe_unused]] static const bool kResultTimePlateInjectable = di::RegisterInjectable<ResultTimePlate>();

void ResultPlate::VisitFields(engine::FieldReader& fields) { fields("_text", _text); }

void ResultPlate::OnEnable() {
  if (!_text) _text = object().GetComponentInChildren<engine::ui::Label>(true);
  // A missing service gives an empty text, and that is written too, so the label does not keep the
  // words of its template.
  if (engine::ui::Label* label = _text.get()) label->SetText(Text());
}

// Reads back what the label shows, whereas Text works out a new value; for FakeScorePlate the two
// can differ, as Text draws a fresh random number.
std::string ResultPlate::text() const {
  const engine::ui::Label* label = _text.get();
  return label ? label->text() : std::string();
}

void BombsPlate::Construct(Collectables::CollectablesSpawnerService& collectablesSpawnerService) {
  _collectablesSpawnerService = &collectablesSpawnerService;
}

std::string BombsPlate::Text() const {
  return _collectablesSpawnerService ? std::to_string(_collectablesSpawnerService->UsedBombsAmount) : std::string();
}

void FakeScorePlate::Construct(Progress::ProgressService& progressService) { _progressService = &progressService; }

std::string FakeScorePlate::Score(float levelProgress, int randomAddition) {
  // Half-way values go to the even neighbour (the default rounding mode).
  const float percent = std::nearbyint(levelProgress * 100.f);
  // A progress of 0.47 with 6 added gives 53, while 0.97 with 8 gives 105 and is cut to 100.
  const float score = std::clamp(percent + static_cast<float>(randomAddition), 0.f, 100.f);
  // NaN passes through clamp because its comparisons are false, and converting it to int would be
  // undefined, so it becomes 0.
  return std::to_string(static_cast<int>(std::isnan(score) ? 0.f : score)) + "%";
}

std::string FakeScorePlate::Text() const {
  if (!_progressService) return {};
  return Score(_progressService->Progress, engine::Random::Shared().Range(0, 10));
}

void KillsPlate::Construct(InGameStats::InGameStatsService& inGameStatsService) {
  _inGameStatsService = &inGameStatsService;
}

std::string KillsPlate::Text() const {
  return _inGameStatsService ? std::to_string(_inGameStatsService->EnemyDeathCount) : std::string();
}

void MoneyPlate::Construct(PersistentProgressService& persistentProgressService) {
  _persistentProgressService = &persistentProgressService;
}

std::string MoneyPlate::Text() const {
  // The coins of this run alone, without the bank that MoneyScreen adds to them.
  return _persistentProgressService ? std::to_string(_persistentProgressService->Progress().GameStats.LevelCoins.Value())
                                    : std::string();
}

void ResultTimePlate::Construct(Progress::ProgressService& progressService) { _progressService = &progressService; }

std::string ResultTimePlate::Elapsed(TimeSpan span) {
  const long long total = std::chrono::duration_cast<std::chrono::seconds>(span).count();
  // A start time later than now gives a negative span; without the sign, -90 seconds still reads
  // 01:30.
  const long long seconds = std::abs(total);
  char text[8];
  // 3725 seconds are 62 minutes and 5 seconds; 62 % 60 leaves 2, so the text is 02:05. With the
  // colon and the terminator that takes six of the eight bytes.
  std::snprintf(text, sizeof text, "%02lld:%02lld", seconds / 60 % 60, seconds % 60);
  return text;
}

std::string ResultTimePlate::Text() const {
  if (!_progressService) return {};
  return Elapsed(DateTime::Now() - _progressService->StartTime);
}

}  // namespace Infrastructure::Services::EndGame
