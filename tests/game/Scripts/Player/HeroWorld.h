// The game scene on the hero choice, as the game builds it, with shorthands for the hero: its
// factory, statistics and hit points, the joystick screen fed by the engine's joystick input,
// and a run's hero made and switched on.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "di/Di.h"
#include "engine/Camera.h"
#include "engine/Engine.h"

#include "game/Scripts/GameLoopWorld.h"
#include "Scripts/Infrastructure/Factories/PlayerFactory.h"
#include "Scripts/Infrastructure/Services/Input/InputService.h"
#include "Scripts/Infrastructure/Services/Input/VirtualJoystick.h"
#include "Scripts/Infrastructure/Services/Player/PlayerStatsService.h"
#include "Scripts/Infrastructure/Services/PlayerCamera/PlayerCameraService.h"
#include "Scripts/Infrastructure/Services/Rank/RankService.h"
#include "Scripts/Infrastructure/Services/SaveLoad/RankInfo.h"
#include "Scripts/Infrastructure/StaticData/PlayerVariants/PlayerVariant.h"
#include "Scripts/SpawnPoint.h"
#include "support/BuddyOffer.h"

namespace HeroTests {

using GameLoopTests::kDt;

class HeroWorld : public GameLoopTests::GameLoopWorld {
protected:
    using PlayerFactory = Infrastructure::Factories::PlayerFactory;
    using PlayerStatsService = Infrastructure::Services::PlayerStatsService;
    using PlayerVariant = Infrastructure::StaticData::PlayerVariant;
    using RankService = Infrastructure::Services::Rank::RankService;

    void SetUp() override {
        OpenDevelop();
        inputService = &Get<Infrastructure::Services::Input::InputService>();
        followRig = Get<Infrastructure::Services::PlayerCamera::PlayerCameraService>().GetComponent<engine::CameraRig>();
        spawn = rt.scene().FindFirst<SpawnPoint>()->transform().position();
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

    // A hero of the variant switched on for a run, with the joystick on and the buddy offer
    // declined. The run's opening offers stop time; the hero's tests go on in running time.
    engine::SceneObject& StartRun(const std::string& variant = "Ranger") {
        rankAtStart = Get<RankService>().Info().CurrentRank;
        Factory().Create(Variant(variant));
        Factory().Enable();
        testsupport::DeclineBuddyOffer(Container(), [this](int n) { Frames(n); });
        inputService->Enable();
        engine::Time::SetScale(1.f);
        Frames(1);
        return *Factory().Player.get();
    }

    // Runs lost since StartRun, read off the rank: every loss moves it one loss step at once, so
    // a fall that lost the run twice shows as two.
    int LostRuns() {
        const int now = Get<RankService>().Info().CurrentRank;
        int rank = rankAtStart;
        int losses = 0;
        while (rank != now && RankService::LoseStep(rank) != rank && losses < 100) {
            rank = RankService::LoseStep(rank);
            ++losses;
        }
        EXPECT_EQ(rank, now) << "the rank moved by something other than losses";
        return losses;
    }


    engine::Vec3 spawn{0.f};
    int rankAtStart = 0;
    Infrastructure::Services::Input::InputService* inputService = nullptr;
    engine::CameraRig* followRig = nullptr;
};

}  // namespace HeroTests
