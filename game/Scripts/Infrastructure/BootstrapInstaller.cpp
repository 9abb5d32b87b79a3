/*
 * Fills the game scene's container with its services, pools, factories and state machine, many of
 * them under their interfaces as well as their class. Some bindings hand over an object that
 * exists already, some call a function when the object is wanted, and the rest leave the making to
 * the container. Those marked Eager do not wait for another class to ask for them.
 */
#include "Scripts/Infrastructure/BootstrapInstaller.h"

#include "di/EngineBridge.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"

// Every bound class in full: bindings made here resolve their collaborators.
#include "Scripts/Ecs/EcsStartup.h"
#include "Scripts/FX/FXContainer.h"
#include "Scripts/Infrastructure/AssetData/AssetPath.h"
#include "Scripts/Infrastructure/Factories/EnemyFactory.h"
#include "Scripts/Infrastructure/Factories/PlayerFactory.h"
#include "Scripts/Infrastructure/InstallerBindings.h"
#include "Scripts/Infrastructure/ObjectPools/EffectsPool.h"
#include "Scripts/Infrastructure/ObjectPools/EnemyPool.h"
#include "Scripts/Infrastructure/ObjectPools/ExperiencePool.h"
#include "Scripts/Infrastructure/ObjectPools/FXPool.h"
#include "Scripts/Infrastructure/Services/AnalyticsBehaviour/SocialInitializer.h"
#include "Scripts/Infrastructure/Services/BossSpawner/BossSpawnerService.h"
#include "Scripts/Infrastructure/Services/ChunkPositioner/ChunkPositioner.h"
#include "Scripts/Infrastructure/Services/Collectables/CollectablesSpawnerService.h"
#include "Scripts/Infrastructure/Services/EnemyDeath/EnemyDeathService.h"
#include "Scripts/Infrastructure/Services/Experience/ExperienceService.h"
#include "Scripts/Infrastructure/Services/HealText/HealTextService.h"
#include "Scripts/Infrastructure/Services/InGameStats/InGameStatsService.h"
#include "Scripts/Infrastructure/Services/Input/InputService.h"
#include "Scripts/Infrastructure/Services/Lightning/LightningService.h"
#include "Scripts/Infrastructure/Services/ParentService/ParentService.h"
#include "Scripts/Infrastructure/Services/Player/PlayerStatsService.h"
#include "Scripts/Infrastructure/Services/PlayerCamera/PlayerCameraService.h"
#include "Scripts/Infrastructure/Services/Progress/ProgressService.h"
#include "Scripts/Infrastructure/Services/Rank/RankService.h"
#include "Scripts/Infrastructure/Services/SaveLoad/PersistentProgressService.h"
#include "Scripts/Infrastructure/Services/ScreenExplosion/ScreenExplosionService.h"
#include "Scripts/Infrastructure/Services/Skills/SkillChooser.h"
#include "Scripts/Infrastructure/Services/Skills/SkillHolderService.h"
#include "Scripts/Infrastructure/Services/Spaceship/SpaceshipService.h"
#include "Scripts/Infrastructure/Services/Spawn/SpawnService.h"
#include "Scripts/Infrastructure/Services/UI/BonusStats/BonusStatsService.h"
#include "Scripts/Infrastructure/Services/UI/BuddyPanel/BuddyPanelService.h"
#include "Scripts/Infrastructure/Services/UI/Chest/ChestScreenService.h"
#include "Scripts/Infrastructure/Services/UI/EndGame/LooseScreenService.h"
#include "Scripts/Infrastructure/Services/UI/EndGame/RateUsService.h"
#include "Scripts/Infrastructure/Services/UI/EndGame/WinScreenService.h"
#include "Scripts/Infrastructure/Services/UI/Money/MoneyScreen.h"
#include "Scripts/Infrastructure/Services/UI/Pause/DragToMoveScreenService.h"
#include "Scripts/Infrastructure/Services/UI/Pause/PauseButton.h"
#include "Scripts/Infrastructure/Services/UI/Pause/PauseMenuService.h"
#include "Scripts/Infrastructure/Services/UI/Pause/TimeScaleRevertService.h"
#include "Scripts/Infrastructure/Services/UI/PlayerBar/PlayerBarService.h"
#include "Scripts/Infrastructure/Services/UI/PlayerChoose/PlayerChooseService.h"
#include "Scripts/Infrastructure/Services/UI/Revive/ReviveService.h"
#include "Scripts/Infrastructure/Services/UI/SkillChoose/SkillChoosePanelService.h"
#include "Scripts/Infrastructure/Services/UI/SkillScreen/SkillScreenService.h"
#include "Scripts/Infrastructure/Services/UI/TrophyRoad/TrophyMoneyReward.h"
#include "Scripts/Infrastructure/Services/UI/TrophyRoad/TrophyPersonReward.h"
#include "Scripts/Infrastructure/Services/UI/TrophyRoad/TrophyRoadService.h"
#include "Scripts/Infrastructure/Services/UI/TrophyRoad/TrophySkillReward.h"
#include "Scripts/Infrastructure/Services/Upgrades/UpgradeService.h"
#include "Scripts/Infrastructure/StateMachine/GameLoopStateMachine.h"
#include "Scripts/Infrastructure/StaticData/Enemy/SpawnProperties.h"
#include "Scripts/Player/PlayerFrontCamera.h"
#include "Scripts/Screens/OfflineRewardScreen.h"

namespace Infrastructure {

ENGINE_REGISTER_COMPONENT(BootstrapInstaller, "BootstrapInstaller");

void BootstrapInstaller::VisitFields(engine::FieldReader& fields) {
  // The string is the key in the authored data and the member is where the value lands, so the two
  // can be renamed independently only if the string stays as it is. The field has to be read
  // before InstallBindings, which takes the pointer out of it.
  fields("_collectablesSpawner", _collectablesSpawner);
}

// Arguments to FromInstance are worked out while this method runs, so those objects must be in
// place by then. Functions given to FromFunction run later, and may look for things that are not
// there yet.
void BootstrapInstaller::InstallBindings(di::Container& container) {
  using AssetData::AssetPath;
  engine::SceneManager& scene = object().scene();

  // The search happens now, during installation, so the lightning service must already be in the
  // scene.
  BindWithInterfaces<Services::Lightning::LightningService>(container).FromInstance(
      scene.FindFirst<Services::Lightning::LightningService>());
  // Unit reaches the world through the static EcsStartup::World() and makes no request to the
  // container, so that use alone would not cause a lazy binding to be made.
  BindWithInterfaces<Ecs::EcsStartup>(container).Eager();
  // The pool's effect templates come from FXContainer, which AssetBinder binds, so that installer
  // has to serve the same container.
  BindWithInterfaces<ObjectPools::FXPool>(container).Eager();
  BindWithInterfaces<Services::VFXText::VFXTextService>(container).Eager();
  // Hands over the pointer as it stands now; a later change to the field does not reach the
  // container. The service is bound under its class alone, without interfaces.
  container.Bind<Services::Collectables::CollectablesSpawnerService>().FromInstance(_collectablesSpawner.get());
  BindWithInterfaces<Factories::PlayerFactory>(container).Eager();
  BindWithInterfaces<Services::Skills::SkillHolderService>(container).Eager();
  // The panel is made from its template when asked for. SkillPanel is the path of the choice panel
  // only; the screen has its own constant, SkillScreenService.
  container.Bind<Services::SkillChoose::SkillChoosePanelService>().FromFunction(
      di::NewTemplate<Services::SkillChoose::SkillChoosePanelService>(AssetPath::SkillPanel));
  BindWithInterfaces<Services::PlayerStatsService>(container);
  BindWithInterfaces<Services::PersistentProgressService>(container).Eager();
  BindWithInterfaces<Services::AnalyticsBehaviour::SocialInitializer>(container).Eager();
  BindWithInterfaces<ObjectPools::EffectsPool>(container);
  BindWithInterfaces<Factories::EnemyFactory>(container);
  BindWithInterfaces<Services::Experience::ExperienceService>(container);
  BindWithInterfaces<Services::ChunkPositioner>(container).Eager();
  BindWithInterfaces<Services::EnemyDeath::EnemyDeathService>(container).Eager();
  BindWithInterfaces<ObjectPools::ExperiencePool>(container).Eager();
  // Unit::Construct takes this pool together with EnemyFactory and EnemyDeathService, so all three
  // bindings are needed before an enemy body can be given its collaborators.
  BindWithInterfaces<ObjectPools::EnemyPool>(container).Eager();
  BindWithInterfaces<Services::Skills::SkillChooser>(container);
  BindWithInterfaces<Services::Spawn::SpawnService>(container).Eager();
  // Needs no Eager, because GameBootstrapper::Construct takes the state machine and so asks for
  // it.
  BindWithInterfaces<StateMachine::GameLoopStateMachine>(container);
  BindWithInterfaces<Services::ParentService>(container).Eager();
  // Unlike the lightning service, the camera is looked up when it is requested. The lambda keeps
  // the scene manager's address, so the manager must still exist then. The leading :: starts the
  // name lookup in the global namespace instead of inside Infrastructure.
  container.Bind< ::Player::PlayerFrontCamera>().FromFunction([scene = &scene] {
    return scene->FindFirst< ::Player::PlayerFrontCamera>(true);
  });
  // This binding and the three after it are not Eager, so they suit services that another class
  // takes. One that must act without being asked for needs Eager as well.
  BindWithInterfaces<Services::Upgrades::UpgradeService>(container);
  BindWithInterfaces<Services::InGameStats::InGameStatsService>(container);
  BindWithInterfaces<Services::BossSpawner::BossSpawnerService>(container);
  BindWithInterfaces<Services::Spaceship::SpaceshipService>(container);
}

}  // namespace Infrastructure
