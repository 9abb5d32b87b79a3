// The game scene's composition root: one instance per bound class whatever contract it is
// reached by, eager screens made before the first frame, the reset order and the ticks.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <fstream>
#include <string>
#include <vector>

#include "game/Scripts/GameLoopWorld.h"
#include "Korvane/Scripts/Communicator.h"
#include "Scripts/Ecs/EcsStartup.h"
#include "Scripts/FX/FXContainer.h"
#include "Scripts/Infrastructure/Factories/EnemyFactory.h"
#include "Scripts/Infrastructure/Factories/PlayerFactory.h"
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
#include "Korvane/UI/CoinBlinker.h"
#include "Korvane/UI/CoinsSpawner.h"
#include "Korvane/UI/Money.h"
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
#include "Scripts/Infrastructure/Services/VFXText/VFXTextContainer.h"
#include "Scripts/Infrastructure/Services/VFXText/VFXTextService.h"
#include "Scripts/Infrastructure/StaticData/Enemy/SpawnProperties.h"
#include "Scripts/Infrastructure/StateMachine/States/ResetState.h"
#include "Scripts/Player/PlayerFrontCamera.h"
#include "Scripts/Screens/OfflineRewardScreen.h"

namespace GameLoopTests {
namespace {

using namespace Infrastructure;
namespace S = Infrastructure::Services;

using CompositionRoot = GameLoopWorld;

// A component-bound class: exactly one in the whole scene, and it is the bound instance.
template <class T>
void ExpectSingleComponent(GameLoopWorld& world) {
  // Resolving comes before the search, so a component that is made on first request is already in
  // the scene when the instances are counted.
  T& bound = world.Get<T>();
  std::vector<T*> all;
  world.rt.scene().FindAll(all, true);
  // The assertion must come before front(), which is undefined on an empty vector. On failure it
  // leaves only this helper, so the caller still goes on to check the classes after it.
  ASSERT_EQ(all.size(), 1u) << di::TypeName<T>();
  EXPECT_EQ(all.front(), &bound) << di::TypeName<T>();
}

// A plain class: the same object every time it is asked for.
template <class T>
void ExpectSingleObject(GameLoopWorld& world) {
  // Compares addresses, so a binding that built a new object for each request would fail even if
  // the two objects held equal values.
  EXPECT_EQ(&world.Get<T>(), &world.Get<T>()) << di::TypeName<T>();
}

template <class I>
std::vector<const void*> Addresses(std::vector<I*> list) {
  return {list.begin(), list.end()};
}

// Three kinds of binding are checked in turn: assets against the resource cache, components
// against the contents of the scene, and plain classes against a second request. The contracts
// come last, where the objects reached through an interface must be the ones already reached by
// class.
TEST_F(CompositionRoot, EveryBoundClassHasOneInstanceWhateverItIsReachedBy) {
  OpenDevelop();
  // Tuning assets: the cached assets themselves.
  auto& resources = rt.resources();
  // The addresses must match, so a container holding its own copy of the asset would fail here
  // even with identical contents.
  EXPECT_EQ(&Get<StaticData::SpawnProperties>(), &resources.Load<StaticData::SpawnProperties>("Enemy Spawn Properties"));
  EXPECT_EQ(&Get<FX::FXContainer>(), &resources.Load<FX::FXContainer>("FX/FX Container"));
  EXPECT_EQ(&Get<S::VFXText::VFXTextContainer>(), &resources.Load<S::VFXText::VFXTextContainer>("VFXText/VFX Text Container"));

  // These classes live on scene objects, so a stray second copy in a scene or screen template can
  // be found by searching, which comparing two requests to the container would not reveal.
  ExpectSingleComponent<S::Lightning::LightningService>(*this);
  ExpectSingleComponent<S::Collectables::CollectablesSpawnerService>(*this);
  ExpectSingleComponent<S::SkillChoose::SkillChoosePanelService>(*this);
  // The leading :: starts the lookup at the global namespace, so a Player inside GameLoopTests or
  // Infrastructure cannot be picked up instead.
  ExpectSingleComponent< ::Player::PlayerFrontCamera>(*this);
  ExpectSingleComponent<S::Input::InputService>(*this);
  ExpectSingleComponent<S::SkillScreen::SkillScreenService>(*this);
  ExpectSingleComponent<S::BuddyPanel::BuddyPanelService>(*this);
  ExpectSingleComponent<S::EndGame::RateUsService>(*this);
  ExpectSingleComponent<S::Progress::ProgressService>(*this);
  ExpectSingleComponent<S::PlayerBar::PlayerBarService>(*this);
  ExpectSingleComponent<S::Revive::ReviveService>(*this);
  ExpectSingleComponent<S::Pause::DragToMoveScreenService>(*this);
  ExpectSingleComponent<S::Pause::TimeScaleRevertService>(*this);
  ExpectSingleComponent<S::Pause::PauseMenuService>(*this);
  ExpectSingleComponent<S::Pause::PauseButton>(*this);
  ExpectSingleComponent<S::EndGame::LooseScreenService>(*this);
  ExpectSingleComponent<S::EndGame::WinScreenService>(*this);
  ExpectSingleComponent<S::PlayerChoose::PlayerChooseService>(*this);
  ExpectSingleComponent<S::BonusStats::BonusStatsService>(*this);
  ExpectSingleComponent<S::TrophyRoad::TrophyRoadService>(*this);
  ExpectSingleComponent<S::TrophyRoad::TrophyPersonReward>(*this);
  ExpectSingleComponent<S::TrophyRoad::TrophyMoneyReward>(*this);
  ExpectSingleComponent<S::TrophyRoad::TrophySkillReward>(*this);
  ExpectSingleComponent<S::Money::MoneyScreen>(*this);
  ExpectSingleComponent<S::PlayerCamera::PlayerCameraService>(*this);
  ExpectSingleComponent<Screens::OfflineRewardScreen>(*this);
  ExpectSingleComponent<S::Chest::ChestScreenService>(*this);

  // Plain classes are not scene components and cannot be searched for, so for them the check is
  // that two requests give the same address.
  ExpectSingleObject<Ecs::EcsStartup>(*this);
  ExpectSingleObject<ObjectPools::FXPool>(*this);
  ExpectSingleObject<S::VFXText::VFXTextService>(*this);
  ExpectSingleObject<Factories::PlayerFactory>(*this);
  ExpectSingleObject<S::Skills::SkillHolderService>(*this);
  ExpectSingleObject<S::PlayerStatsService>(*this);
  ExpectSingleObject<S::PersistentProgressService>(*this);
  ExpectSingleObject<S::AnalyticsBehaviour::SocialInitializer>(*this);
  ExpectSingleObject<ObjectPools::EffectsPool>(*this);
  ExpectSingleObject<Factories::EnemyFactory>(*this);
  ExpectSingleObject<S::Experience::ExperienceService>(*this);
  ExpectSingleObject<S::ChunkPositioner>(*this);
  ExpectSingleObject<S::EnemyDeath::EnemyDeathService>(*this);
  ExpectSingleObject<ObjectPools::ExperiencePool>(*this);
  ExpectSingleObject<ObjectPools::EnemyPool>(*this);
  ExpectSingleObject<S::Skills::SkillChooser>(*this);
  ExpectSingleObject<S::Spawn::SpawnService>(*this);
  ExpectSingleObject<StateMachine::GameLoopStateMachine>(*this);
  ExpectSingleObject<S::ParentService>(*this);
  ExpectSingleObject<S::Upgrades::UpgradeService>(*this);
  ExpectSingleObject<S::InGameStats::InGameStatsService>(*this);
  ExpectSingleObject<S::BossSpawner::BossSpawnerService>(*this);
  ExpectSingleObject<S::Spaceship::SpaceshipService>(*this);
  ExpectSingleObject<S::HealText::HealTextService>(*this);
  ExpectSingleObject<S::ScreenExplosion::ScreenExplosionService>(*this);
  ExpectSingleObject<S::Rank::RankService>(*this);

  // The same objects under their contracts.
  EXPECT_EQ(&Get<S::Input::IInputService>(), &Get<S::Input::InputService>());
  // Vector equality fixes the number, the order and the identity of the entries at once. A service
  // newly bound to this contract has to be added here at the position where the container returns
  // it, and moving a binding changes this list as well.
  EXPECT_EQ(Addresses(Container().ResolveAll<S::IControlFromState>()),
            (std::vector<const void*>{
                static_cast<S::IControlFromState*>(&Get<Factories::PlayerFactory>()),
                static_cast<S::IControlFromState*>(&Get<S::Skills::SkillHolderService>()),
                static_cast<S::IControlFromState*>(&Get<Factories::EnemyFactory>()),
                static_cast<S::IControlFromState*>(&Get<S::Experience::ExperienceService>()),
                static_cast<S::IControlFromState*>(&Get<S::Spawn::SpawnService>()),
                static_cast<S::IControlFromState*>(&Get<S::Upgrades::UpgradeService>()),
                static_cast<S::IControlFromState*>(&Get<S::Input::InputService>()),
                static_cast<S::IControlFromState*>(&Get<S::Progress::ProgressService>()),
            }));
  // Order counts here too: the state machine comes after the two services listed before it. Extra
  // entries fail just as missing ones do.
  EXPECT_EQ(Addresses(Container().ResolveAll<di::IInitializable>()),
            (std::vector<const void*>{
                static_cast<di::IInitializable*>(&Get<S::AnalyticsBehaviour::SocialInitializer>()),
                static_cast<di::IInitializable*>(&Get<ObjectPools::EnemyPool>()),
                static_cast<di::IInitializable*>(&Get<StateMachine::GameLoopStateMachine>()),
            }));
}

// Membership of this contract is separate from that of the state-controlled one: PlayerFactory and
// ProgressService are in both lists, while LightningService is only in this one.
TEST_F(CompositionRoot, TheResettableServicesComeInBindingOrder) {
  OpenDevelop();
  // The entries are compared position by position, so swapping two bindings fails the test even
  // when the set of services stays the same.
  EXPECT_EQ(Addresses(Container().ResolveAll<S::IResettable>()),
            (std::vector<const void*>{
                static_cast<S::IResettable*>(&Get<S::Lightning::LightningService>()),
                static_cast<S::IResettable*>(&Get<Factories::PlayerFactory>()),
                static_cast<S::IResettable*>(&Get<S::ChunkPositioner>()),
                static_cast<S::IResettable*>(&Get<S::InGameStats::InGameStatsService>()),
                static_cast<S::IResettable*>(&Get<S::BossSpawner::BossSpawnerService>()),
                static_cast<S::IResettable*>(&Get<S::Progress::ProgressService>()),
            }));
  // The scene's own light is the one the reset state resets.
  EXPECT_EQ(&Get<S::Lightning::LightningService>(), rt.scene().FindByName("Light")->GetComponent<S::Lightning::LightningService>());
}

// The checks run inside a hook during the first frame and only record what they find in locals;
// the assertions follow once the frame is over. The hook captures those locals by reference, so no
// frame may be run after they go out of scope.
TEST_F(CompositionRoot, ScreensAndInitialisedServicesAreReadyBeforeTheFirstFrame) {
  // These two steps are spelled out because OpenDevelop also runs the first frame, and a hook
  // added after it would come too late to see the state before that frame.
  GameScenes::Register(rt.scene());
  rt.scene().LoadScene(GameScenes::kDevelop);
  // Runs after the scene is built and before any component's first-frame callback.
  std::vector<std::string> missing;
  // Serves two purposes: it limits the hook to one run, and it proves afterwards that the hook ran
  // at all. Without that proof an empty list of missing screens would pass with nothing checked.
  bool checked = false;
  // Starts at the failing value and turns true only when the lookup below succeeds.
  bool statesInPlace = false;
  // Also starts at the failing value, so the expectation at the end holds only if the hook has
  // really seen a machine with no active state.
  bool stateEntered = true;
  rt.AddHook(engine::Phase::FrameStart, [&] {
    if (checked) return;
    checked = true;
    auto& machine = Machine();
    // Read before anything else is asked of the machine; a null active state means that none has
    // been entered.
    stateEntered = machine.ActiveState() != nullptr;
    // A lookup that throws std::out_of_range counts as the state not being there and leaves
    // statesInPlace false. Other exceptions are not caught here.
    try {
      machine.GetState<StateMachine::States::ResetState>();
      statesInPlace = true;
    } catch (const std::out_of_range&) {
    }
    // Taking auto* lets one lambda accept a pointer to any component type. It collects names
    // instead of asserting, so the search carries on past the first screen that is missing.
    auto expect = [&](auto* found, const char* name) {
      if (found == nullptr) missing.push_back(name);
    };
    auto& scene = rt.scene();
    // The scene is searched directly because asking the container could itself create a screen,
    // which would hide that it had not been made in advance.
    expect(scene.FindFirst<S::PlayerChoose::PlayerChooseService>(true), "start screen");
    expect(scene.FindFirst<S::SkillScreen::SkillScreenService>(true), "skill screen");
    expect(scene.FindFirst<S::Input::InputService>(true), "joystick");
    expect(scene.FindFirst<S::EndGame::RateUsService>(true), "rate-us");
    expect(scene.FindFirst<S::PlayerBar::PlayerBarService>(true), "health bar");
    expect(scene.FindFirst<S::Revive::ReviveService>(true), "revive");
    expect(scene.FindFirst<S::Pause::DragToMoveScreenService>(true), "drag hint");
    expect(scene.FindFirst<S::Pause::PauseMenuService>(true), "pause menu");
    expect(scene.FindFirst<S::Pause::PauseButton>(true), "pause button");
    expect(scene.FindFirst<S::TrophyRoad::TrophyRoadService>(true), "trophy road");
    expect(scene.FindFirst<S::Money::MoneyScreen>(true), "money");
    // The coin effects and the event hub come from the Korvane namespaces and are held to the same
    // rule as the screens: they must exist before the first frame.
    expect(scene.FindFirst<Korvane::UI::CoinsSpawner>(true), "coin flight");
    expect(scene.FindFirst<Korvane::UI::Money>(true), "coin icon punch");
    expect(scene.FindFirst<Korvane::UI::CoinBlinker>(true), "coin icon");
    expect(scene.FindFirst<Screens::OfflineRewardScreen>(true), "offline reward");
    expect(scene.FindFirst<S::Chest::ChestScreenService>(true), "chest screen");
    expect(scene.FindFirst<Korvane::Scripts::Communicator>(true), "event hub");
  });
  Frames(1);
  // Stops the test if the hook never ran, since the flags and the list below would then say
  // nothing about the scene.
  ASSERT_TRUE(checked);
  // The message is evaluated only when the expectation fails, so front() is never called on an
  // empty list. It names just the first missing entry.
  EXPECT_TRUE(missing.empty()) << missing.front();
  EXPECT_TRUE(statesInPlace) << "the state machine is initialised before the first frame";
  EXPECT_FALSE(stateEntered) << "no state is entered before the bootstrapper's first frame";
}

TEST_F(CompositionRoot, TheCombatWorldTicksEveryFrameAndStepsOnlyWithGameTime) {
  OpenDevelop();
  auto& ecs = Get<Ecs::EcsStartup>();
  // The list has a single entry, so ecs is the only object bound for per-frame ticks, and the next
  // check shows that the same object is the only one bound for fixed ticks.
  EXPECT_EQ(Addresses(Container().ResolveAll<di::ITickable>()), (std::vector<const void*>{static_cast<di::ITickable*>(&ecs)}));
  EXPECT_EQ(Addresses(Container().ResolveAll<di::IFixedTickable>()),
            (std::vector<const void*>{static_cast<di::IFixedTickable*>(&ecs)}));

  SceneContext& context = Context();
  // OpenDevelop has already run a frame, so the counters need not be zero; what follows is
  // measured relative to these values.
  const auto ticks = context.tickCount();
  const auto steps = context.fixedTickCount();
  Frames(10);
  // A frame lasts 0.02 s, the length of one physics step, so ten frames at normal speed add ten
  // ticks and ten fixed ticks.
  EXPECT_EQ(context.tickCount(), ticks + 10);
  EXPECT_EQ(context.fixedTickCount(), steps + 10);

  // With game time stopped, ten more frames bring the ticks to 20 above the start, while the fixed
  // ticks stay at 10 because no game time builds up for a step.
  engine::Time::SetScale(0);
  Frames(10);
  EXPECT_EQ(context.tickCount(), ticks + 20);
  EXPECT_EQ(context.fixedTickCount(), steps + 10);
}

// A copy of the shipped resources with one file changed, for the set-up errors.
struct BrokenScene : ::testing::Test {
  // The process id and the test name keep the folders of different tests and of processes running
  // side by side apart. As a member initializer it is set before the constructor body that copies
  // into it.
  std::filesystem::path root = std::filesystem::temp_directory_path() /
                               ("composition_" + std::to_string(::getpid()) + "_" +
                                ::testing::UnitTest::GetInstance()->current_test_info()->name());

  BrokenScene() {
    std::filesystem::create_directories(root);
    // The whole resource tree is copied, so apart from the file a test replaces, the scene builds
    // from the shipped data and an error can be traced to that one change.
    std::filesystem::copy(std::filesystem::path(SURVIVOR_ASSET_DIR) / "Resources", root / "Resources",
                          std::filesystem::copy_options::recursive);
  }
  ~BrokenScene() override { std::filesystem::remove_all(root); }

  // Opening the stream truncates the file, so the new JSON replaces the old text completely. The
  // path is relative to Resources and has no extension; its folder must already exist, because
  // none is created here.
  void Replace(const std::string& path, const std::string& json) {
    std::ofstream(root / "Resources" / (path + ".json")) << json;
  }
  // Builds the game scene on the copy; the error it fails with.
  std::string BuildError() {
    // The runtime is local, so it is built on the copy as it stands at this moment: Replace has to
    // be called first. The runtime is gone again before the fixture deletes the folder.
    engine::RuntimeOptions options;
    options.assetRoot = root.string();
    engine::Runtime rt(std::move(options));
    GameScenes::Register(rt.scene());
    rt.scene().LoadScene(GameScenes::kDevelop);
    // Only the frame is guarded, as that is where the requested scene gets built. An exception
    // from registering or requesting the scene would escape and fail the test by itself.
    try {
      rt.Frame(kDt);
    } catch (const std::exception& error) {
      // The text is copied into the returned string before the exception object is destroyed. An
      // empty result means that the frame ran without an error.
      return error.what();
    }
    return "";
  }
};

TEST_F(BrokenScene, ASceneWithoutTheLightFailsToBuild) {
  // The CollectablesSpawner child stays in the scene so that the installer's reference to it still
  // has a target, which leaves the light as the missing piece.
  Replace("Scenes/Develop", R"({"name": "Develop",
    "components": [{"type": "SceneContext"}, {"type": "AssetBinder"},
      {"type": "BootstrapInstaller", "_collectablesSpawner": {"ref": "CollectablesSpawner"}}, {"type": "UiInstaller"}],
    "children": [{"name": "CollectablesSpawner", "components": [{"type": "CollectablesSpawnerService"}]}]})");
  // The message has to name the absent class. A scene that built after all returns an empty
  // string, in which find gives npos, so that case fails too.
  EXPECT_NE(BuildError().find("LightningService"), std::string::npos);
}

TEST_F(BrokenScene, AScreenTemplateWithoutItsComponentFailsToBuild) {
  // The template is still valid JSON and keeps its name but lists no components, so what fails is
  // the search for the component and not the reading of the file.
  Replace("UI/PauseScrean", R"({"name": "PauseScrean"})");
  const std::string error = BuildError();
  // Both the template's path and the expected component must be in the message, so that whoever
  // reads it knows which file to open and what it lacks.
  EXPECT_NE(error.find("UI/PauseScrean"), std::string::npos) << error;
  EXPECT_NE(error.find("PauseMenuService"), std::string::npos) << error;
}

}  // namespace
}  // namespace GameLoopTests
