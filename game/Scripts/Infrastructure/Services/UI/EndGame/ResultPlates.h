// The result screens' plates: bombs used, a progress score, kills, the run's coins and the time
// played, each filling its text when its screen is shown.
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Handle.h"

#include "Scripts/Infrastructure/Services/SaveLoad/DateTime.h"

namespace engine::ui {
class Label;
}
namespace Infrastructure::Services {
class PersistentProgressService;
}
namespace Infrastructure::Services::Collectables {
class CollectablesSpawnerService;
}
namespace Infrastructure::Services::InGameStats {
class InGameStatsService;
}
namespace Infrastructure::Services::Progress {
class ProgressService;
}

namespace Infrastructure::Services::EndGame {

class ResultPlate : public engine::Component {
 public:
  void OnEnable() override;
  void VisitFields(engine::FieldReader& fields) override;
  std::string text() const;

 protected:
  // The plate's text now; empty when its collaborator is missing.
  virtual std::string Text() const = 0;

 private:
  engine::Handle<engine::ui::Label> _text;
};

class BombsPlate : public ResultPlate {
 public:
  void Construct(Collectables::CollectablesSpawnerService& collectablesSpawnerService);

 protected:
  std::string Text() const override;

 private:
  Collectables::CollectablesSpawnerService* _collectablesSpawnerService = nullptr;
};

class FakeScorePlate : public ResultPlate {
 public:
  void Construct(Progress::ProgressService& progressService);
  // The level progress as a percentage with a little random on top, kept within 0 to 100.
  static std::string Score(float levelProgress, int randomAddition);

 protected:
  std::string Text() const override;

 private:
  Progress::ProgressService* _progressService = nullptr;
};

class KillsPlate : public ResultPlate {
 public:
  void Construct(InGameStats::InGameStatsService& inGameStatsService);

 protected:
  std::string Text() const override;

 private:
  InGameStats::InGameStatsService* _inGameStatsService = nullptr;
};

class MoneyPlate : public ResultPlate {
 public:
  void Construct(PersistentProgressService& persistentProgressService);

 protected:
  std::string Text() const override;

 private:
  PersistentProgressService* _persistentProgressService = nullptr;
};

class ResultTimePlate : public ResultPlate {
 public:
  void Construct(Progress::ProgressService& progressService);
  // Minutes and seconds, two digits each; the minutes wrap at an hour.
  static std::string Elapsed(TimeSpan span);

 protected:
  std::string Text() const override;

 private:
  Progress::ProgressService* _progressService = nullptr;
};

}  // namespace Infrastructure::Services::EndGame
