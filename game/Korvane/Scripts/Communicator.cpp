#include "Korvane/Scripts/Communicator.h"

#include <limits>
#include <string>

#include "engine/Fields.h"
#include "engine/Resources.h"

#include "Korvane/Scripts/Analytics/LevelAnalyticsAdapter.h"
#include "Korvane/Scripts/LevelInfoContainer.h"

namespace Korvane::Scripts {
namespace {

void Raise(rx::Event<>& event) {
  if (event.HasSubscribers()) event.Invoke();
}

}  // namespace

ENGINE_REGISTER_COMPONENT(Communicator, "Communicator");

void Communicator::VisitFields(engine::FieldReader& fields) { fields("EnableAnalytics", EnableAnalytics); }

void Communicator::OnCreate() {
  // The counters subscribe through Instance, which must not make a second hub.
  ClaimInstance();
  // One endless loop of levels, all of them easy and playable.
  LevelInfoContainer::Initialize(
      std::numeric_limits<int>::max(), [] { return std::string("easy"); }, [] { return true; });
  // After the counters' handlers, so their analytics and counter updates come first.
  for (rx::Event<>* ending : {&OnLoose, &OnWin, &OnRestart})
    ending->Subscribe([this] { Raise(OnGameEnd); }).AddTo(*this, engine::Lifetime::UntilDestroyed);
}

void Communicator::OnStart() {
  if (EnableAnalytics) Analytics::LevelAnalyticsAdapter::Initialize();
  ChangeLevelPrefab();
}

void Communicator::StartLevel() { Raise(OnGameStart); }

void Communicator::Win() { Raise(OnWin); }

void Communicator::Lose() { Raise(OnLoose); }

void Communicator::Restart() {
  Raise(OnRestart);
  ChangeLevelPrefab();
}

void Communicator::ReplayForWatchingAds() { Raise(OnReplayForWatchingAds); }

void Communicator::NextLevel() { ChangeLevelPrefab(); }

void Communicator::StartAgain() { ChangeLevelPrefab(); }

void Communicator::ChangeLevelPrefab() {
  LevelInfoContainer::CurrentUILevel = LevelInfoContainer::LevelNumber();
  Raise(OnLevelPrefabLoad);
}

}  // namespace Korvane::Scripts
