/*
 * Fills the container in a single pass. Most bindings name a stored template through an AssetPath
 * constant, and a few services are picked off a screen that another binding provides, which ties
 * their creation to that screen. Bindings marked Eager are created without waiting for another
 * class to ask for them; the rest are made when something needs them. The camera differs from
 * both, as it is looked up while the bindings are being made.
 */
#include "Scripts/Infrastructure/UiInstaller.h"

#include <string>

#include "di/EngineBridge.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"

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
namespace {

using AssetData::AssetPath;

// The joystick canvas inside the joystick folder.
const std::string kJoystickCanvas = std::string(AssetPath::Joystick) + "Joystick Canvas";

// Finds a panel that sits somewhere under a screen's object. The true takes in inactive children
// as well, so a panel that starts hidden is still found.
template <class T>
T* InChildren(engine::Component& screen) {
  return screen.object().GetComponentInChildren<T>(true);
}

}  // namespace

ENGINE_REGISTER_COMPONENT(UiInstaller, "UiInstaller");

// Each screen named by a FromBinding line has to be bound too: SkillScreenService for the progress
// service, PlayerChooseService for the bonus and trophy panels. Removing either screen's binding
// breaks the services taken from it.
void UiInstaller::InstallBindings(di::Container& container) {
  using namespace Services;
  engine::SceneManager& scene = object().scene();

  // Bound with its interfaces, so classes can ask for one of those instead of InputService itself.
  // The path is put together above, since AssetPath::Joystick names only the folder.
  BindWithInterfaces<Input::InputService>(container).Eager().FromFunction(
      di::NewTemplate<Input::InputService>(kJoystickCanvas));
  // Not eager itself, but resolving the progress service below calls for this screen.
  container.Bind<SkillScreen::SkillScreenService>().FromFunction(
      di::NewTemplate<SkillScreen::SkillScreenService>(AssetPath::SkillScreenService));
  container.Bind<BuddyPanel::BuddyPanelService>().FromFunction(
      di::NewTemplate<BuddyPanel::BuddyPanelService>(AssetPath::BuddyPanel));
  container.Bind<EndGame::RateUsService>().Eager().FromFunction(
      di::NewTemplate<EndGame::RateUsService>(AssetPath::RateUs));
  // The progress service is a component on the skill screen's own object, so GetComponent is
  // enough and no template of its own is named. Resolving it needs the skill screen first.
  BindWithInterfaces<Progress::ProgressService>(container).FromBinding<SkillScreen::SkillScreenService>(
      [](SkillScreen::SkillScreenService& screen) { return screen.GetComponent<Progress::ProgressService>(); });
  container.Bind<PlayerBar::PlayerBarService>().Eager().FromFunction(
      di::NewTemplate<PlayerBar::PlayerBarService>(AssetPath::PlayerBar));
  container.Bind<Revive::ReviveService>().Eager().FromFunction(
      di::NewTemplate<Revive::ReviveService>(AssetPath::ReviveScreen));
  container.Bind<Pause::DragToMoveScreenService>().Eager().FromFunction(
      di::NewTemplate<Pause::DragToMoveScreenService>(AssetPath::DragToContinue));
  // Without Eager, unlike the pause screens around it, so it is made only once another class needs
  // it.
  container.Bind<Pause::TimeScaleRevertService>().FromFunction(
      di::NewTemplate<Pause::TimeScaleRevertService>(AssetPath::TimeScaleRevert));
  container.Bind<Pause::PauseMenuService>().Eager().FromFunction(
      di::NewTemplate<Pause::PauseMenuService>(AssetPath::PauseMenuService));
  container.Bind<Pause::PauseButton>().Eager().FromFunction(
      di::NewTemplate<Pause::PauseButton>(AssetPath::PauseButton));
  container.Bind<EndGame::LooseScreenService>().FromFunction(
      di::NewTemplate<EndGame::LooseScreenService>(AssetPath::LooseScreen));
  container.Bind<EndGame::WinScreenService>().FromFunction(
      di::NewTemplate<EndGame::WinScreenService>(AssetPath::WinScreen));
  // The start screen's template must hold the next two panels in its hierarchy. The screen is not
  // eager, yet the trophy road service below is and needs it, so the two are created together.
  container.Bind<PlayerChoose::PlayerChooseService>().FromFunction(
      di::NewTemplate<PlayerChoose::PlayerChooseService>(AssetPath::StartScreen));
  // The panel may lie deeper than the screen's own object, hence InChildren where the progress
  // service could use a plain GetComponent.
  BindWithInterfaces<BonusStats::BonusStatsService>(container).FromBinding<PlayerChoose::PlayerChooseService>(
      [](PlayerChoose::PlayerChooseService& screen) { return InChildren<BonusStats::BonusStatsService>(screen); });
  // Eager reaches through the binding here: creating the service means resolving
  // PlayerChooseService first. Dropping it would also leave the start screen waiting until
  // something else asks for it.
  BindWithInterfaces<TrophyRoad::TrophyRoadService>(container).Eager().FromBinding<PlayerChoose::PlayerChooseService>(
      [](PlayerChoose::PlayerChooseService& screen) { return InChildren<TrophyRoad::TrophyRoadService>(screen); });
  // The three reward views are bound by their concrete classes and are not eager. Each has its own
  // template, so changing the picture of one kind leaves the others alone.
  container.Bind<TrophyRoad::TrophyPersonReward>().FromFunction(
      di::NewTemplate<TrophyRoad::TrophyPersonReward>(AssetPath::TrophyPersonReward));
  container.Bind<TrophyRoad::TrophyMoneyReward>().FromFunction(
      di::NewTemplate<TrophyRoad::TrophyMoneyReward>(AssetPath::TrophyMoneyReward));
  container.Bind<TrophyRoad::TrophySkillReward>().FromFunction(
      di::NewTemplate<TrophyRoad::TrophySkillReward>(AssetPath::TrophySkillReward));
  container.Bind<Money::MoneyScreen>().Eager().FromFunction(di::NewTemplate<Money::MoneyScreen>(AssetPath::Money));
  // FindFirst runs now, not when the camera is first asked for, so the scene must already hold a
  // PlayerCameraService at this point. No template stands in for it.
  container.Bind<PlayerCamera::PlayerCameraService>().FromInstance(
      scene.FindFirst<PlayerCamera::PlayerCameraService>());
  // These three name no source, so the container makes them itself instead of taking them from a
  // template or a screen.
  BindWithInterfaces<HealText::HealTextService>(container).Eager();
  BindWithInterfaces<ScreenExplosion::ScreenExplosionService>(container).Eager();
  BindWithInterfaces<Rank::RankService>(container).Eager();
  BindWithInterfaces<Screens::OfflineRewardScreen>(container).Eager().FromFunction(
      di::NewTemplate<Screens::OfflineRewardScreen>(AssetPath::OfflineRewardScreen));
  BindWithInterfaces<Chest::ChestScreenService>(container).Eager().FromFunction(
      di::NewTemplate<Chest::ChestScreenService>(AssetPath::ChestScreen));
}

}  // namespace Infrastructure
