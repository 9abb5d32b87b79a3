// The run: switches the hero, the spawner, the level timer and the run's screens on,
// and everything of the run off again when it is left.
#pragma once

#include "Scripts/Infrastructure/StateMachine/State.h"
#include "Scripts/Infrastructure/StateMachine/States/StateServices.h"

namespace Infrastructure::StateMachine::States {

// Borrows everything it controls and owns only the timers kept by State. The machine arrives
// through the inherited constructor and the services through Construct, so an object is ready to
// enter only after both steps.
class GameState : public State {
 public:
  using State::State;

  // The health bar comes up this long (game time) into the run.
  static constexpr float kPlayerBarDelay = 1.f;

  // Must run before the first Enter. Taking references spares null checks here; a later call would
  // simply replace the stored pointers.
  void Construct(Services::Experience::ExperienceService& experienceService,
                 Services::Spawn::SpawnService& spawnService,
                 Services::SkillScreen::SkillScreenService& skillScreenService,
                 Services::Skills::SkillHolderService& skillHolderService,
                 Services::Progress::ProgressService& progressService,
                 Services::PlayerBar::PlayerBarService& playerBarService, Factories::EnemyFactory& enemyFactory,
                 Factories::PlayerFactory& playerFactory, Services::Pause::PauseButton& pauseButton,
                 Services::PersistentProgressService& persistentProgress,
                 Services::Upgrades::UpgradeService& upgradeService, Services::Input::IInputService& inputService,
                 Services::BossSpawner::BossSpawnerService& bossSpawnerService,
                 Services::BonusStats::BonusStatsService& bonusStatsService);
  // Returns before the player bar is enabled: that service follows from a timer, while the others
  // are switched on within the call.
  void Enter() override;
  // Follows its own order, not the reverse of Enter, and ends by stopping the boss spawner.
  void Exit() override;

 private:
  // Enabled when PlayerChooseState is left and disabled by this state's Exit.
  Services::Experience::ExperienceService* _experienceService = nullptr;
  Services::Spawn::SpawnService* _spawnService = nullptr;
  Services::SkillScreen::SkillScreenService* _skillScreenService = nullptr;
  Services::Skills::SkillHolderService* _skillHolderService = nullptr;
  Services::Progress::ProgressService* _progressService = nullptr;
  Services::PlayerBar::PlayerBarService* _playerBarService = nullptr;
  // Already enabled by PlayerChooseState::Enter, so this state only has to switch it off.
  Factories::EnemyFactory* _enemyFactory = nullptr;
  Factories::PlayerFactory* _playerFactory = nullptr;
  Services::Pause::PauseButton* _pauseButton = nullptr;
  // Used by Enter alone, to reach GameStats; this state does not save the progress itself.
  Services::PersistentProgressService* _persistentProgress = nullptr;
  Services::Upgrades::UpgradeService* _upgradeService = nullptr;
  Services::Input::IInputService* _inputService = nullptr;
  Services::BossSpawner::BossSpawnerService* _bossSpawnerService = nullptr;
  Services::BonusStats::BonusStatsService* _bonusStatsService = nullptr;
};

}  // namespace Infrastructure::StateMachine::States
