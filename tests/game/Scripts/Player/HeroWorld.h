// A running engine with what the hero needs bound in a container: the combat world ticked by the
// frame loop, the hero's statistics, the joystick screen fed by the engine's joystick input,
// the follow camera, the hero factory, and stand-ins for the screens not built yet.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "di/Di.h"
#include "di/EngineBridge.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Renderer.h"
#include "engine/ui/Ui.h"
#include "physics/Physics.h"

#include "Scripts/Ecs/EcsStartup.h"
#include "Scripts/FX/FXContainer.h"
#include "Scripts/Infrastructure/AssetData/AssetPath.h"
#include "Scripts/Infrastructure/Factories/EnemyFactory.h"
#include "Scripts/Infrastructure/Factories/PlayerFactory.h"
#include "Scripts/Infrastructure/ObjectPools/EffectsPool.h"
#include "Scripts/Infrastructure/ObjectPools/ExperiencePool.h"
#include "Scripts/Infrastructure/ObjectPools/FXPool.h"
#include "Scripts/Infrastructure/Services/ChunkPositioner/ChunkPositioner.h"
#include "Scripts/Infrastructure/Services/Collectables/CollectablesSpawnerService.h"
#include "Scripts/Infrastructure/Services/EnemyDeath/EnemyDeathService.h"
#include "Scripts/Infrastructure/Services/Experience/ExperienceService.h"
#include "Scripts/Infrastructure/Services/InGameStats/InGameStatsService.h"
#include "Scripts/Infrastructure/Services/Input/InputService.h"
#include "Scripts/Infrastructure/Services/Input/VirtualJoystick.h"
#include "Scripts/Infrastructure/Services/Player/PlayerStatsService.h"
#include "Scripts/Infrastructure/Services/PlayerCamera/PlayerCameraService.h"
#include "Scripts/Infrastructure/Services/SaveLoad/PersistentProgressService.h"
#include "Scripts/Infrastructure/Services/UI/BonusStats/BonusStatsService.h"
#include "Scripts/Infrastructure/Services/UI/Chest/ChestScreenService.h"
#include "Scripts/Infrastructure/Services/UI/Revive/ReviveService.h"
#include "Scripts/Infrastructure/Services/VFXText/VFXTextContainer.h"
#include "Scripts/Infrastructure/StandInTrace.h"
#include "Scripts/Infrastructure/StateMachine/GameLoopStateMachine.h"
#include "Scripts/Infrastructure/StaticData/PlayerVariants/PlayerVariant.h"
#include "Scripts/SpawnPoint.h"

namespace HeroTests {

inline constexpr float kDt = 0.02f;  // one physics step per frame

class HeroWorld : public ::testing::Test {
protected:
    using PlayerFactory = Infrastructure::Factories::PlayerFactory;
    using PlayerStatsService = Infrastructure::Services::PlayerStatsService;
    using PlayerVariant = Infrastructure::StaticData::PlayerVariant;

    HeroWorld() {
        namespace S = Infrastructure::Services;
        namespace F = Infrastructure::Factories;
        namespace P = Infrastructure::ObjectPools;
        trace.enabled = true;

        engine::CreateObject("SpawnPoint").AddComponent<SpawnPoint>().transform().SetPosition(spawn);

        engine::SceneObject& screen = engine::CreateObject("Joystick Canvas");
        engine::SceneObject& stick = engine::CreateObject("Joystick", &screen.transform());
        stick.AddComponent<S::Input::VirtualJoystick>().SetEnabled(false);
        inputService = &screen.AddComponent<S::Input::InputService>();

        engine::SceneObject& follow = engine::CreateObject("PlayerCamera");
        followRig = &follow.AddComponent<engine::CameraRig>();
        cameraService = &follow.AddComponent<S::PlayerCamera::PlayerCameraService>();

        auto& stand = engine::CreateObject("Screens");
        auto& skillScreen = stand.AddComponent<S::SkillScreen::SkillScreenService>();
        auto& pauseMenu = stand.AddComponent<S::Pause::PauseMenuService>();
        auto& revive = stand.AddComponent<S::Revive::ReviveService>();
        auto& bonusStats = stand.AddComponent<S::BonusStats::BonusStatsService>();
        auto& chestScreen = stand.AddComponent<S::Chest::ChestScreenService>();
        auto& spawner = stand.AddComponent<S::Collectables::CollectablesSpawnerService>();

        container.Bind<Infrastructure::Services::VFXText::VFXTextContainer>().FromFunction(
            [] { return &const_cast<Infrastructure::Services::VFXText::VFXTextContainer&>(
                     engine::Resources::Shared().Load<Infrastructure::Services::VFXText::VFXTextContainer>(
                         Infrastructure::AssetData::AssetPath::VFXTextContainer)); });
        container.Bind<Ecs::EcsStartup>().Eager();
        container.Bind<P::FXPool>().FromFunction([] { return std::make_unique<P::FXPool>(); });
        container.Bind<S::VFXText::VFXTextService>();
        container.Bind<PlayerFactory>().WithInterfaces().Eager();
        container.Bind<S::Skills::SkillHolderService>();
        container.Bind<PlayerStatsService>();
        container.Bind<F::EnemyFactory>().FromFunction([] { return std::make_unique<F::EnemyFactory>(); });
        container.Bind<S::Experience::ExperienceService>();
        container.Bind<S::EnemyDeath::EnemyDeathService>();
        container.Bind<P::EffectsPool>();
        container.Bind<P::ExperiencePool>();
        container.Bind<S::InGameStats::InGameStatsService>();
        container.Bind<Infrastructure::StateMachine::GameLoopStateMachine>();
        container.Bind<S::PersistentProgressService>();
        container.Bind<S::ChunkPositioner>();
        container.Bind<S::Input::InputService>().WithInterfaces().FromInstance(*inputService);
        container.Bind<S::PlayerCamera::PlayerCameraService>().FromInstance(*cameraService);
        container.Bind<S::SkillScreen::SkillScreenService>().FromInstance(skillScreen);
        container.Bind<S::Pause::PauseMenuService>().FromInstance(pauseMenu);
        container.Bind<S::Revive::ReviveService>().FromInstance(revive);
        container.Bind<S::BonusStats::BonusStatsService>().FromInstance(bonusStats);
        container.Bind<S::Chest::ChestScreenService>().FromInstance(chestScreen);
        container.Bind<S::Collectables::CollectablesSpawnerService>().FromInstance(spawner);
        container.Build();

        auto& startup = container.Resolve<Ecs::EcsStartup>();
        rt.AddHook(engine::Phase::Frame, [&startup] { startup.Tick(); });
        rt.AddHook(engine::Phase::PhysicsStep, [&startup] { startup.FixedTick(); });
        Frames(1);
    }

    template <class T>
    T& Get() {
        return container.Resolve<T>();
    }
    PlayerFactory& Factory() { return Get<PlayerFactory>(); }
    PlayerStatsService& Stats() { return Get<PlayerStatsService>(); }
    const PlayerVariant& Variant(const std::string& name) {
        return rt.resources().Load<PlayerVariant>("PlayerVariants/" + name);
    }
    rx::ReactiveProperty<float>& Stat(Infrastructure::StaticData::UpgradeType type) {
        return Stats().GetCurrentFloat(type);
    }
    rx::ReactiveProperty<float>& Hp() { return Stats().Health(); }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) rt.Frame(kDt);
    }
    void Seconds(double seconds) { Frames(static_cast<int>(seconds / kDt + 0.5)); }

    // A hero of the variant, switched on for a run with the joystick on, as the run starts it.
    engine::SceneObject& StartRun(const std::string& variant = "Ranger") {
        Factory().Create(Variant(variant));
        Factory().Enable();
        inputService->Enable();
        Frames(1);
        return *Factory().Player.get();
    }

    // The calls noted on stand-ins so far, taken away.
    std::vector<std::string> Take() {
        std::vector<std::string> calls = std::move(trace.calls);
        trace.calls.clear();
        return calls;
    }
    int Count(const std::string& call) const {
        int n = 0;
        for (const std::string& c : trace.calls) n += c == call;
        return n;
    }

    engine::Runtime rt;
    bool registered = (engine::ui::RegisterUiComponents(), engine::RegisterRenderingComponents(),
                       physics::RegisterComponents(), true);
    Infrastructure::StandInTrace& trace = rt.Extension<Infrastructure::StandInTrace>();
    const engine::Vec3 spawn{3.f, 0.f, -2.f};
    Infrastructure::Services::Input::InputService* inputService = nullptr;
    Infrastructure::Services::PlayerCamera::PlayerCameraService* cameraService = nullptr;
    engine::CameraRig* followRig = nullptr;
    di::Container container;
};

}  // namespace HeroTests
