/*
 * Starts and ends a run by switching borrowed services in a fixed order. Construct stores their
 * addresses and must come before Enter, since Enter and Exit dereference them unchecked. Exit
 * covers more than Enter switches on: experience and the enemy factory, for example, are enabled
 * by PlayerChooseState and stopped here.
 */
#include "Scripts/Infrastructure/StateMachine/States/GameState.h"

#include "Korvane/Scripts/Communicator.h"

namespace Infrastructure::StateMachine::States {

void GameState::Construct(Services::Experience::ExperienceService& experienceService,
                          Services::Spawn::SpawnService& spawnService,
                          Services::SkillScreen::SkillScreenService& skillScreenService,
                          Services::Skills::SkillHolderService& skillHolderService,
                          Services::Progress::ProgressService& progressService,
                          Services::PlayerBar::PlayerBarService& playerBarService, Factories::EnemyFactory& enemyFactory,
                          Factories::PlayerFactory& playerFactory, Services::Pause::PauseButton& pauseButton,
                          Services::PersistentProgressService& persistentProgress,
                          Services::Upgrades::UpgradeService& upgradeService,
                          Services::Input::IInputService& inputService,
                          Services::BossSpawner::BossSpawnerService& bossSpawnerService,
                          Services::BonusStats::BonusStatsService& bonusStatsService) {
  // Only addresses are kept, so the services must outlive this state and the timers it holds.
  _experienceService = &experienceService;
  _spawnService = &spawnService;
  _skillScreenService = &skillScreenService;
  _skillHolderService = &skillHolderService;
  _progressService = &progressService;
  _playerBarService = &playerBarService;
  _enemyFactory = &enemyFactory;
  _playerFactory = &playerFactory;
  _pauseButton = &pauseButton;
  _persistentProgress = &persistentProgress;
  _upgradeService = &upgradeService;
  _inputService = &inputService;
  _bossSpawnerService = &bossSpawnerService;
  _bonusStatsService = &bonusStatsService;
}

void GameState::Enter() {
  // Comes first, so the services enabled below find the run's statistics already started.
  _persistentProgress->Progress().GameStats.Start();
  _skillScreenService->Enable();
  _playerFactory->Enable();
  _progressService->Enable();
  _spawnService->Enable();
  _inputService->Enable();
  // Applied once per entry, after the player factory and the input are on; Exit has no matching
  // call.
  _bonusStatsService->AddBonusStats();
  Korvane::Scripts::Communicator::Instance().StartLevel();
  // Not cancelled when the run ends first: the bar may come up after a very short run.
  StartTimer(kPlayerBarDelay, [this] { _playerBarService->Enable(); });
}

// Runs the same list however far the run got, so it also reaches services not enabled yet, such as
// the player bar when the run ends inside its one-second delay. Each call must therefore cope with
// a service that is already off.
void GameState::Exit() {
  _skillHolderService->Disable();
  _experienceService->Disable();
  _spawnService->Disable();
  _skillScreenService->Disable();
  _progressService->Disable();
  _playerBarService->Disable();
  _enemyFactory->Disable();
  _pauseButton->Disable();
  _upgradeService->Disable();
  _playerFactory->Disable();
  _inputService->Disable();
  _bossSpawnerService->Stop();
}

}  // namespace Infrastructure::StateMachine::States
