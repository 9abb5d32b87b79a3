// The fight the frame benchmarks stand up: the game scene in a run at a fixed step and seed,
// with the spawner, experience, pick-up spawner and level timer off and the hero unhurt, so only
// the benchmark adds enemies (topped up at a ring round the hero) and crystals.
#pragma once

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <vector>

#include "di/Di.h"
#include "di/EngineBridge.h"
#include "engine/Camera.h"
#include "engine/Engine.h"

#include "Scripts/Collectables/MagnetCollectable.h"
#include "Scripts/GameScenes.h"
#include "Scripts/Infrastructure/AssetData/AssetPath.h"
#include "Scripts/Infrastructure/Factories/EnemyFactory.h"
#include "Scripts/Infrastructure/Factories/PlayerFactory.h"
#include "Scripts/Infrastructure/SceneContext.h"
#include "Scripts/Infrastructure/Services/Collectables/CollectablesSpawnerService.h"
#include "Scripts/Infrastructure/Services/EnemyDeath/EnemyDeathService.h"
#include "Scripts/Infrastructure/Services/Experience/ExperienceService.h"
#include "Scripts/Infrastructure/Services/Progress/ProgressService.h"
#include "Scripts/Infrastructure/Services/Spawn/SpawnService.h"
#include "Scripts/Infrastructure/StateMachine/GameLoopStateMachine.h"
#include "Scripts/Infrastructure/StateMachine/States/GameState.h"
#include "Scripts/Infrastructure/StateMachine/States/PlayerChooseState.h"
#include "Scripts/Infrastructure/StaticData/Enemy/EnemyPrefabs.h"
#include "Scripts/Infrastructure/StaticData/PlayerVariants/PlayerVariant.h"
#include "Scripts/Infrastructure/StaticData/PlayerVariants/PlayerVariantsOrder.h"
#include "Scripts/Player/PlayerHealth.h"

namespace benchfight {

using namespace Infrastructure;
using Clock = std::chrono::steady_clock;

constexpr float kStep = 1.f / 60.f;
constexpr std::uint64_t kSeed = 1;
// Enemies come in between these distances from the hero, crystals lie between the others:
// beyond the collector's reach, where the crowd walks over them.
constexpr float kEnemyRingMin = 10.f, kEnemyRingMax = 30.f;
constexpr float kCrystalRingMin = 8.f, kCrystalRingMax = 40.f;
constexpr float kCrystalExperience = 1.f;

inline double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// The same points on every machine for the same seed (splitmix64).
class Points {
public:
    explicit Points(std::uint64_t seed) : state_(seed) {}
    double Unit() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return static_cast<double>((z ^ (z >> 31)) >> 11) * 0x1.0p-53;
    }
    engine::Vec3 InRing(engine::Vec3 centre, float inner, float outer) {
        const double angle = Unit() * 6.283185307179586;
        const double radius = std::sqrt(inner * inner + Unit() * (outer * outer - inner * inner));
        return centre + engine::Vec3(static_cast<float>(std::cos(angle) * radius), 0.f,
                                     static_cast<float>(std::sin(angle) * radius));
    }

private:
    std::uint64_t state_;
};

// The game scene in a run whose size the benchmark sets: the spawner, experience, pick-up
// spawner and level timer are off, and the hero takes no damage, so nothing pauses the game and
// only the benchmark adds enemies and crystals.
class Fight {
public:
    Fight() : points_(kSeed) {
        engine::RuntimeOptions options;
        options.seed = kSeed;
        runtime_ = std::make_unique<engine::Runtime>(std::move(options));
        engine::Camera::SetScreenSize(540, 960);
        GameScenes::Register(runtime_->scene());
        runtime_->scene().LoadScene(GameScenes::kDevelop);
        runtime_->Frame(kStep);
        auto* context = runtime_->scene().FindFirst<SceneContext>(true);
        if (!context) throw std::runtime_error("the game scene has no SceneContext");
        di::Container& c = context->container();
        machine_ = &c.Resolve<StateMachine::GameLoopStateMachine>();
        hero_ = &c.Resolve<Factories::PlayerFactory>();
        enemies_ = &c.Resolve<Factories::EnemyFactory>();
        spawner_ = &c.Resolve<Services::Spawn::SpawnService>();
        deaths_ = &c.Resolve<Services::EnemyDeath::EnemyDeathService>();
        pickUps_ = &c.Resolve<Services::Collectables::CollectablesSpawnerService>();
        container_ = &c;
        for (int i = 0; i < 60 && !dynamic_cast<StateMachine::States::PlayerChooseState*>(machine_->ActiveState()); ++i)
            runtime_->Frame(kStep);
        if (!hero_->Player) {
            // What the hero-choice screen does when it opens.
            const auto& order = runtime_->resources().Load<StaticData::PlayerVariantsOrder>(
                AssetData::AssetPath::PlayerVariantsOrder);
            hero_->Create(*order.PlayerVariants.front());
        }
        machine_->Enter<StateMachine::States::GameState>();
        spawner_->Disable();
        c.Resolve<Services::Experience::ExperienceService>().Disable();
        c.Resolve<Services::Progress::ProgressService>().Disable();
        pickUps_->Disable();
        for (int i = 0; i < 5; ++i) Frame();
        for (const auto& kind : runtime_->resources().Load<StaticData::EnemyPrefabs>(AssetData::AssetPath::EnemyPrefabs)
                                    .EnemyPrefabsList)
            kinds_.push_back(&runtime_->resources().LoadTemplate(kind.Prefab));
        if (kinds_.empty()) throw std::runtime_error("no enemy kinds");
    }

    ~Fight() {
        runtime_->scene().DestroyAll();
        runtime_.reset();
    }

    engine::Runtime& runtime() { return *runtime_; }
    di::Container& container() { return *container_; }
    Factories::EnemyFactory& enemies() { return *enemies_; }
    Services::Spawn::SpawnService& spawner() { return *spawner_; }
    engine::Vec3 heroAt() const { return hero_->PlayerTransform ? hero_->PlayerTransform->position() : engine::Vec3(0); }
    int liveEnemies() const { return static_cast<int>(enemies_->Units.size()); }

    // Back to `count` enemies, the fallen replaced at the ring; and the hero kept alive.
    void TopUp(int count) {
        const engine::Vec3 at = heroAt();
        for (int i = liveEnemies(); i < count; ++i)
            spawner_->Create(*kinds_[static_cast<size_t>(next_++) % kinds_.size()],
                             points_.InRing(at, kEnemyRingMin, kEnemyRingMax));
        Steady();
    }

    void LayCrystals(int count) {
        const engine::Vec3 at = heroAt();
        for (int i = 0; i < count; ++i)
            deaths_->CreateExperience(points_.InRing(at, kCrystalRingMin, kCrystalRingMax), kCrystalExperience);
    }

    // A magnet pick-up where the hero stands, as the pick-up spawner would place it.
    void DropMagnet() {
        engine::InstantiateArgs args;
        args.position = heroAt() + engine::Vec3(0.5f, 0.f, 0.f);
        engine::SceneObject& magnet = di::Instantiate(*container_, "Collectables/Magnet", args);
        if (auto* m = magnet.GetComponent<Collectables::MagnetCollectable>()) m->SetCollectablesSpawner(*pickUps_);
    }

    void Frame() { runtime_->Frame(kStep); }

    // Crystals lying on the ground, not yet collected.
    int crystalsOnGround() const {
        int n = 0;
        for (const auto& handle : pickUps_->Collectables)
            if (const auto* c = handle.get(); c && c->Type() == Collectables::CollectableTypes::Exp &&
                                              c->object().activeInHierarchy() && !c->inFlight())
                ++n;
        return n;
    }

    // Whatever opened a pause (a panel the benchmark does not answer) is overruled, and the
    // hero's damage stays off.
    void Steady() {
        if (runtime_->time().timeScale != 1.f) {
            engine::Time::SetScale(1.f);
            ++overruledPauses;
        }
        if (engine::SceneObject* hero = hero_->Player.get())
            if (auto* health = hero->GetComponentInChildren<::Player::PlayerHealth>(true)) health->ShouldCollectDamage = false;
    }

    int overruledPauses = 0;

private:
    std::unique_ptr<engine::Runtime> runtime_;
    di::Container* container_ = nullptr;
    StateMachine::GameLoopStateMachine* machine_ = nullptr;
    Factories::PlayerFactory* hero_ = nullptr;
    Factories::EnemyFactory* enemies_ = nullptr;
    Services::Spawn::SpawnService* spawner_ = nullptr;
    Services::EnemyDeath::EnemyDeathService* deaths_ = nullptr;
    Services::Collectables::CollectablesSpawnerService* pickUps_ = nullptr;
    std::vector<const engine::Template*> kinds_;
    Points points_;
    long next_ = 0;
};

}  // namespace benchfight
