// The hero-choice state: clears the last run away and shows the start screen.
// Leaving it turns the front camera off and pick-up spawning and experience on.
#pragma once

#include "Scripts/Infrastructure/StateMachine/State.h"
#include "Scripts/Infrastructure/StateMachine/States/StateServices.h"

namespace Infrastructure::StateMachine::States {

// Holds borrowed pointers only, so the services must outlive it, and Construct must run before the
// first Enter. Some services it enables are switched off by other states, so changing its Exit
// affects them too.
class PlayerChooseState : public State {
 public:
  using State::State;

  void Construct(Services::Collectables::CollectablesSpawnerService& collectablesSpawnerService,
                 Services::PlayerChoose::PlayerChooseService& playerChooseService,
                 ::Player::PlayerFrontCamera& playerFrontCamera,
                 Services::Experience::ExperienceService& experienceService,
                 Services::ChunkPositioner& chunkPositioner, Factories::EnemyFactory& enemyFactory,
                 Services::ParentService& parentService,
                 Services::PersistentProgressService& persistentProgressService,
                 Services::TrophyRoad::TrophyRoadService& trophyRoadService);
  void Enter() override;
  void Exit() override;

 private:
  // These four are held through the interface because the state only enables and disables them.
  // The conversion in Construct needs their full class definitions, not just forward declarations.
  Services::IControlFromState* _collectablesSpawnerService = nullptr;
  Services::IControlFromState* _playerChooseService = nullptr;
  Services::IControlFromState* _playerFrontCamera = nullptr;
  Services::IControlFromState* _experienceService = nullptr;
  // Enabled here but disabled by WinState and LooseState, so it spans the whole run.
  Services::ChunkPositioner* _chunkPositioner = nullptr;
  Factories::EnemyFactory* _enemyFactory = nullptr;
  Services::ParentService* _parentService = nullptr;
  Services::PersistentProgressService* _persistentProgressService = nullptr;
  // Enabled on each entry, with no matching Disable in this state's Exit.
  Services::TrophyRoad::TrophyRoadService* _trophyRoadService = nullptr;
};

}  // namespace Infrastructure::StateMachine::States
