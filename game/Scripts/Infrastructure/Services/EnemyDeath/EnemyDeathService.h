// Turns an enemy's death into the kill count, an experience crystal and a tinted death
// particle, and drops crystals on request. Fills the crystal and particle pools when made.
#pragma once

#include <utility>
#include <vector>

#include "di/Di.h"
#include "engine/Math.h"

// Whoever binds this class resolves its collaborators, so their full classes come with it.
#include "Scripts/Infrastructure/ObjectPools/EffectsPool.h"
#include "Scripts/Infrastructure/ObjectPools/ExperiencePool.h"
#include "Scripts/Infrastructure/Services/Collectables/CollectablesSpawnerService.h"
#include "Scripts/Infrastructure/Services/InGameStats/InGameStatsService.h"

namespace engine {
struct Template;
}
namespace Infrastructure::StaticData {
class EnemyDeathEffects;
class EnemyPrefabs;
struct EnemyStats;
}  // namespace Infrastructure::StaticData

namespace Infrastructure::Services::EnemyDeath {

class EnemyDeathService {
public:
    using Interfaces = di::Interfaces<>;
    using Inject = di::Ctor<Collectables::CollectablesSpawnerService&, ObjectPools::EffectsPool&,
                            ObjectPools::ExperiencePool&, InGameStats::InGameStatsService&>;

    static constexpr int CrystalsPerTemplate = 1000;
    static constexpr int DeathParticles = 200;
    // Crystals and particles lie just above the ground.
    static constexpr float DropHeight = 0.1f;

    EnemyDeathService(Collectables::CollectablesSpawnerService& collectablesSpawner,
                      ObjectPools::EffectsPool& effectsPool, ObjectPools::ExperiencePool& experiencePool,
                      InGameStats::InGameStatsService& inGameStatsService);

    // Once per enemy death: the kill count, the crystal for `moneyAmount` of experience, and
    // a death particle in the colours of the enemy's kind.
    void CreateDeathEffect(engine::Vec3 position, float moneyAmount, const engine::Template* enemyPrefab);
    // A crystal only.
    void CreateExperience(engine::Vec3 position, float moneyAmount);

private:
    const engine::Template& CrystalFor(float moneyAmount) const;
    const StaticData::EnemyStats& StatsOf(const engine::Template* enemyPrefab) const;

    const StaticData::EnemyDeathEffects& _enemyCrystals;
    const StaticData::EnemyPrefabs& _enemyDeathEffects;
    Collectables::CollectablesSpawnerService& _collectablesSpawner;
    ObjectPools::EffectsPool& _effectsPool;
    ObjectPools::ExperiencePool& _experiencePool;
    InGameStats::InGameStatsService& _inGameStatsService;
    // The crystal templates of the thresholds, in authored order.
    std::vector<const engine::Template*> _crystals;
};

}  // namespace Infrastructure::Services::EnemyDeath
