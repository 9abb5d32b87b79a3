// The game-wide event hub: the level's life events (start, win, loss, restart...) go through it.
// A single instance, found in the scene on first use or made then and kept across loads.
#pragma once

#include "rx/Subject.h"

#include "Korvane/Scripts/ModifiedSingleton.h"

namespace Korvane::Scripts {

class Communicator : public ModifiedSingleton<Communicator> {
 public:
  static constexpr const char* FullName = "Korvane.Scripts.Communicator";

  // Whether the level counters pass the level events on to the level analytics.
  bool EnableAnalytics = true;

  rx::Event<> OnLevelPrefabLoad;
  rx::Event<> OnGameStart;
  rx::Event<> OnGameEnd;
  rx::Event<> OnRestart;
  rx::Event<> OnLoose;
  rx::Event<> OnWin;
  rx::Event<> OnReplayForWatchingAds;

  void StartLevel();
  void Win();
  void Lose();
  void Restart();
  void ReplayForWatchingAds();
  void NextLevel();
  void StartAgain();
  void ChangeLevelPrefab();

  void OnCreate() override;
  void OnStart() override;
  void VisitFields(engine::FieldReader& fields) override;
};

}  // namespace Korvane::Scripts
