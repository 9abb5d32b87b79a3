// Spawns the pick-ups of a run (all kinds but experience crystals) around the hero from its rule
// list, an extra coin and a chest on their own periods, and keeps the live pick-ups' list.
#pragma once

#include <memory>
#include <vector>

#include "di/Di.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "rx/Disposable.h"

#include "Scripts/Collectables/CollectableTypes.h"
#include "Scripts/Infrastructure/Services/IControlFromState.h"
// Whoever binds this class injects its collaborators, so their full classes come with it.
#include "Scripts/Infrastructure/Factories/PlayerFactory.h"
#include "Scripts/Infrastructure/Services/HealText/HealTextService.h"
#include "Scripts/Infrastructure/Services/InGameStats/InGameStatsService.h"
#include "Scripts/Infrastructure/Services/Player/PlayerStatsService.h"
#include "Scripts/Infrastructure/Services/SaveLoad/PersistentProgressService.h"
#include "Scripts/Infrastructure/Services/ScreenExplosion/ScreenExplosionService.h"
#include "Scripts/Infrastructure/Services/Skills/SkillHolderService.h"
#include "Scripts/Infrastructure/Services/Spawn/SpawnService.h"

namespace Collectables {
class Collectable;
}
namespace Korvane::UI {
class CoinsSpawner;
}
namespace Infrastructure::Services::Collectables {

class CollectableSpawnerEntity;

class CollectablesSpawnerService : public engine::Component, public IControlFromState {
public:
    using Interfaces = di::Interfaces<IControlFromState>;
    using CollectableTypes = ::Collectables::CollectableTypes;

    // The rule whose coin template the extra coin uses, and the chest rule.
    static constexpr int CoinRuleIndex = 0;
    static constexpr int ChestRuleIndex = 5;
    static constexpr int MinimalRules = 6;
    static constexpr float SpawnHeight = 0.3f;
    static constexpr float ChestDistance = 3.f;

    CollectablesSpawnerService();
    ~CollectablesSpawnerService() override;

    void Construct(Factories::PlayerFactory& playerFactory, PlayerStatsService& playerStatsService,
                   PersistentProgressService& progressService, HealText::HealTextService& healTextService,
                   ScreenExplosion::ScreenExplosionService& screenExplosionService, Spawn::SpawnService& spawnService,
                   Skills::SkillHolderService& skillHolderService, InGameStats::InGameStatsService& inGameStatsService);

    // Leaving the hero choice: the counts start at 0 and the three periodic checks run.
    void Enable() override;
    // The hero choice: the checks stop and every pick-up lying about goes.
    void Disable() override;
    void RemoveCollectables();

    // One spawn check: at most one pick-up from the rules, chests aside.
    void SpawnCollectable();
    void SpawnAdditionalCoin(engine::Vec3 point);
    // The chest rule's check in front of the hero.
    void SpawnChest();
    // A chest in front of the hero, no check, no cool-down.
    void SpawnChestImmediate();
    void StartEnemiesSpawnDelay();
    void StartBombTimer(float seconds);
    void StartHealTimer(float seconds);
    void StartMagnetTimer(float seconds);
    void StartFreezeTimer(float seconds);
    void StartChestTimer(float seconds);

    // A point within the spawn radius round the hero, outside the dead zone; false
    // without a hero.
    bool GetSpawnPoint(engine::Vec3& point) const;

    // The list of live pick-ups, kept by the pick-ups themselves.
    void AddCollectable(::Collectables::Collectable& collectable);
    void RemoveCollectable(::Collectables::Collectable& collectable);
    // Raises or lowers the visible count of a kind; false for kinds that are not counted.
    bool ChangeVisible(CollectableTypes type, int delta);
    int VisibleAmount(CollectableTypes type) const;

    const std::vector<std::unique_ptr<CollectableSpawnerEntity>>& rules() const { return _collectableSpawnerEntity; }
    Korvane::UI::CoinsSpawner* coinsSpawner() const { return _coinsSpawner.get(); }

    int UsedBombsAmount = 0;
    int VisibleBombsAmount = 0;
    int VisibleCoinBagsAmount = 0;
    int VisibleFreezeAmount = 0;
    int VisibleHealAmount = 0;
    int VisibleMagnetAmount = 0;
    int VisibleChestAmount = 0;

    bool IsSpawned = false;
    bool CanBomb = true;
    bool CanHeal = true;
    bool CanFreeze = true;
    bool CanMagnet = true;
    bool CanChest = true;

    std::vector<engine::Handle<::Collectables::Collectable>> Collectables;

    void VisitFields(engine::FieldReader& fields) override;
    void OnFrame() override;

private:
    int* VisibleCounter(CollectableTypes type);
    engine::Transform* Hero() const;
    engine::Vec3 InFrontOfHero() const;
    void StartCooldown(float seconds, bool& flag);
    void StopRoutines();
    engine::Routine SpawnLoop();
    engine::Routine AdditionalCoinLoop();
    engine::Routine ChestLoop();

    std::vector<std::unique_ptr<CollectableSpawnerEntity>> _collectableSpawnerEntity;
    float _spawnTime = 7.f;
    float _spawnRadius = 20.f;
    float _spawnDeadZone = 8.f;
    float _additionalCoinSpawnTime = 12.f;
    float _chestSpawnTime = 60.f;
    engine::Handle<Korvane::UI::CoinsSpawner> _coinsSpawner;

    engine::RoutineHandle _spawnRoutine;
    engine::RoutineHandle _coinRoutine;
    engine::RoutineHandle _chestRoutine;
    rx::CompositeDisposable _cooldowns;

    Factories::PlayerFactory* _playerFactory = nullptr;
    PlayerStatsService* _playerStatsService = nullptr;
    HealText::HealTextService* _healTextService = nullptr;
    ScreenExplosion::ScreenExplosionService* _screenExplosionService = nullptr;
    PersistentProgressService* _progressService = nullptr;
    Spawn::SpawnService* _spawnService = nullptr;
    Skills::SkillHolderService* _skillHolderService = nullptr;
    InGameStats::InGameStatsService* _inGameStatsService = nullptr;
};

}  // namespace Infrastructure::Services::Collectables
