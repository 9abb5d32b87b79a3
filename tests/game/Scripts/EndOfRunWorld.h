// The game scene with the advertisement manager on the simulated mediation SDK, as the loader
// leaves it: the end of a run walked through its real screens, the hero felled by its hit points.
#pragma once

#include <string>

#include "engine/ui/Ui.h"
#include "game/Scripts/GameLoopWorld.h"
#include "game/Tarnwick/AdsWorld.h"
#include "Scripts/Infrastructure/Factories/PlayerFactory.h"
#include "Scripts/Infrastructure/Services/Player/PlayerStatsService.h"
#include "Scripts/Infrastructure/Services/Rank/RankService.h"
#include "Scripts/Infrastructure/Services/SaveLoad/PersistentProgressService.h"
#include "Scripts/Infrastructure/Services/UI/PlayerChoose/TapToStart.h"
#include "Scripts/Infrastructure/Services/UI/Revive/ReviveService.h"
#include "Scripts/Player/PlayerHealth.h"
#include "sdk/Sdk.h"
#include "support/BuddyOffer.h"

namespace GameLoopTests {

struct EndOfRunWorld : GameLoopWorld {
  sdk::Mediation sim{rt, adstest::QuickSimulation()};
  sdk::ConnectivityCheck connectivity{rt.mainThread()};
  sdk::DeviceInfo device;

  // The manager placed and ready (both kinds loaded unless the simulation says otherwise),
  // then the game scene.
  void Open() {
    engine::SceneObject& object = engine::CreateObject("AdsManager");
    object.SetPersistent(true);
    auto& mediation = object.AddComponent<Pelmark::MediationComp>();
    auto& ads = object.AddComponent<Pelmark::AdsManager>();
    mediation.Construct(sim, device, nullptr);
    ads.Construct(&connectivity);
    ads.CustomSettings = adstest::TestSettings();
    Frames(3);
    OpenDevelop();
  }
  void StartRun() {
    rt.scene().FindFirst<Infrastructure::Services::PlayerChoose::TapToStart>(true)->StartGame();
    testsupport::DeclineBuddyOffer(Container(), [this](int n) { Frames(n); });
    Seconds(1.5);
  }
  Infrastructure::Services::PersistentProgressService& Saved() {
    return Get<Infrastructure::Services::PersistentProgressService>();
  }
  Infrastructure::Services::GameStats& Stats() { return Saved().Progress().GameStats; }
  Infrastructure::Services::Revive::ReviveService& Revive() {
    return Get<Infrastructure::Services::Revive::ReviveService>();
  }
  rx::ReactiveProperty<float>& Hp() { return Get<Infrastructure::Services::PlayerStatsService>().Health(); }
  Player::PlayerHealth* Hero() {
    engine::SceneObject* hero = Get<Infrastructure::Factories::PlayerFactory>().Player.get();
    return hero ? hero->GetComponentInChildren<Player::PlayerHealth>(true) : nullptr;
  }
  // The rank pop-up's animations and its wall-clock wait, with a margin.
  void WaitForRank() { Seconds(4.5); }
  bool Click(const std::string& path) { return engine::ui::ClickByPath(path); }
  bool Shown(const std::string& path) {
    engine::SceneObject* object = engine::ui::FindByPath(path);
    return object && object->activeInHierarchy();
  }
};

}  // namespace GameLoopTests
