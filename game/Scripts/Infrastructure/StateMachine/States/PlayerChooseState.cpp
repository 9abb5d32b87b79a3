/*
 * Prepares the scene for choosing a hero and hands over to the run on leaving. Enter clears what
 * the last run left before it enables the choice services. Exit undoes only part of that: the
 * chunk positioner, the enemy factory and the trophy road stay enabled.
 */
#include "Scripts/Infrastructure/StateMachine/States/PlayerChooseState.h"

namespace Infrastructure::StateMachine::States {

void PlayerChooseState::Construct(Services::Collectables::CollectablesSpawnerService& collectablesSpawnerService,
                                  Services::PlayerChoose::PlayerChooseService& playerChooseService,
                                  ::Player::PlayerFrontCamera& playerFrontCamera,
                                  Services::Experience::ExperienceService& experienceService,
                                  Services::ChunkPositioner& chunkPositioner, Factories::EnemyFactory& enemyFactory,
                                  Services::ParentService& parentService,
                                  Services::PersistentProgressService& persistentProgressService,
                                  Services::TrophyRoad::TrophyRoadService& trophyRoadService) {
  _collectablesSpawnerService = &collectablesSpawnerService;
  _playerChooseService = &playerChooseService;
  _playerFrontCamera = &playerFrontCamera;
  _experienceService = &experienceService;
  _chunkPositioner = &chunkPositioner;
  _enemyFactory = &enemyFactory;
  _parentService = &parentService;
  _persistentProgressService = &persistentProgressService;
  _trophyRoadService = &trophyRoadService;
}

void PlayerChooseState::Enter() {
  // The coin count is per level, so it restarts here, before any service is enabled.
  _persistentProgressService->Progress().GameStats.LevelCoins = 0;
  // Clearing comes before the enabling calls, so that objects those calls may create are not
  // destroyed with the old ones.
  _parentService->DestroyAllChildren();
  _collectablesSpawnerService->Disable();
  _playerChooseService->Enable();
  // Stays on through the run; the win and loss states disable it when they are left.
  _chunkPositioner->Enable();
  _playerFrontCamera->Enable();
  _enemyFactory->Enable();
  _trophyRoadService->Enable();
}

void PlayerChooseState::Exit() {
  _playerChooseService->Disable();
  _playerFrontCamera->Disable();
  // Reverses the Disable in Enter, so pick-up spawning is off just while the hero is being chosen.
  _collectablesSpawnerService->Enable();
  _experienceService->Enable();
}

}  // namespace Infrastructure::StateMachine::States
