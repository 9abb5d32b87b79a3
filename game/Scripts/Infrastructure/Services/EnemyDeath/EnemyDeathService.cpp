/*
 * Turns an enemy's death into a raised death count, an experience crystal and a death particle.
 * The constructor loads the crystal and enemy data, resolves their template paths and fills the
 * pools, so a bad path is reported at start-up rather than at the first kill. CreateDeathEffect
 * then draws on those pools, with CrystalFor choosing the crystal by amount and StatsOf the effect
 * by enemy template.
 */
#include "Scripts/Infrastructure/Services/EnemyDeath/EnemyDeathService.h"

#include <stdexcept>
#include <string>

#include "engine/Resources.h"
#include "engine/SceneObject.h"

#include "Scripts/Collectables/ExperienceCollectable.h"
#include "Scripts/Infrastructure/AssetData/AssetPath.h"
#include "Scripts/Infrastructure/ObjectPools/EffectsPool.h"
#include "Scripts/Infrastructure/ObjectPools/ExperiencePool.h"
#include "Scripts/Infrastructure/Services/Collectables/CollectablesSpawnerService.h"
#include "Scripts/Infrastructure/Services/InGameStats/InGameStatsService.h"
#include "Scripts/Infrastructure/StaticData/DataError.h"
#include "Scripts/Infrastructure/StaticData/Enemy/EnemyDeathEffects.h"
#include "Scripts/Infrastructure/StaticData/Enemy/EnemyPrefabs.h"

namespace Infrastructure::Services::EnemyDeath {

namespace {

using AssetData::AssetPath;

// Rewraps a load failure so that the report names the data file and the field holding the path.
// RejectData must not return, as there is no template to give back.
const engine::Template& TemplateAt(const std::string& assetPath, const std::string& field, const std::string& path) {
    auto& resources = engine::Resources::Shared();
    try {
        return resources.LoadTemplate(path);
    } catch (const engine::LoadError& error) {
        StaticData::RejectData(resources.FileOf(assetPath).string(), field, error.what());
    }
}

}  // namespace

EnemyDeathService::EnemyDeathService(Collectables::CollectablesSpawnerService& collectablesSpawner,
                                     ObjectPools::EffectsPool& effectsPool,
                                     ObjectPools::ExperiencePool& experiencePool,
                                     InGameStats::InGameStatsService& inGameStatsService)
    : _enemyCrystals(engine::Resources::Shared().Load<StaticData::EnemyDeathEffects>(AssetPath::EnemyDeathEffects)),
      _enemyDeathEffects(engine::Resources::Shared().Load<StaticData::EnemyPrefabs>(AssetPath::EnemyPrefabs)),
      _collectablesSpawner(collectablesSpawner),
      _effectsPool(effectsPool),
      _experiencePool(experiencePool),
      _inGameStatsService(inGameStatsService) {
    const auto& crystals = _enemyCrystals.DeathCrystals;
    for (std::size_t i = 0; i < crystals.size(); ++i) {
        const engine::Template& crystal = TemplateAt(AssetPath::EnemyDeathEffects,
                                                     "DeathCrystals[" + std::to_string(i) + "]", crystals[i].second);
        // Slot i here matches slot i of DeathCrystals, which CrystalFor relies on. Only the
        // address is kept, so the template has to stay loaded at the same place.
        _crystals.push_back(&crystal);
    }
    // A template named by two thresholds gets one queue.
    for (std::size_t i = 0; i < _crystals.size(); ++i) {
        bool first = true;
        // Templates are compared by address. For A, B, A the third entry matches the first, so
        // only A and B get a queue.
        for (std::size_t j = 0; j < i; ++j) first = first && _crystals[j] != _crystals[i];
        if (first) _experiencePool.CreatePoolFor(*_crystals[i], CrystalsPerTemplate);
    }
    const engine::Template& particle =
        TemplateAt(AssetPath::EnemyPrefabs, "DeathEffect", _enemyDeathEffects.DeathEffect);
    _effectsPool.CreatePoolFor(particle, DeathParticles);
}

// The enemy kind is looked up last, so for an unknown template the exception comes after the count
// has risen and the crystal has dropped.
void EnemyDeathService::CreateDeathEffect(engine::Vec3 position, float moneyAmount,
                                          const engine::Template* enemyPrefab) {
    _inGameStatsService.EnemyDeathCount += 1;
    CreateExperience(position, moneyAmount);
    engine::SceneObject& particle = _effectsPool.GetEffect(StatsOf(enemyPrefab));
    // The height of the death position is replaced by DropHeight, as it is for the crystal.
    particle.transform().SetPosition({position.x, DropHeight, position.z});
}

void EnemyDeathService::CreateExperience(engine::Vec3 position, float moneyAmount) {
    ::Collectables::ExperienceCollectable& crystal =
        _experiencePool.GetEffect(CrystalFor(moneyAmount), {position.x, DropHeight, position.z});
    // Crystals come from a pool, so the spawner and the amount are set on every drop, replacing
    // what an earlier use left behind. The same amount picks the template and becomes the
    // experience.
    crystal.SetCollectablesSpawner(_collectablesSpawner);
    crystal.SetExperience(moneyAmount);
}

const engine::Template& EnemyDeathService::CrystalFor(float moneyAmount) const {
    const std::string& path = _enemyCrystals.GetCrystalPrefab(moneyAmount);
    const auto& crystals = _enemyCrystals.DeathCrystals;
    for (std::size_t i = 0; i < crystals.size(); ++i)
        if (&crystals[i].second == &path) return *_crystals[i];
    return engine::Resources::Shared().LoadTemplate(path);
}

const StaticData::EnemyStats& EnemyDeathService::StatsOf(const engine::Template* enemyPrefab) const {
    // The first entry with the same path wins. A null template matches nothing and ends in the
    // exception, with an empty name in its message.
    for (const StaticData::EnemyStats& stats : _enemyDeathEffects.EnemyPrefabsList)
        if (enemyPrefab != nullptr && stats.Prefab == enemyPrefab->path) return stats;
    throw std::logic_error("enemy template \"" + (enemyPrefab != nullptr ? enemyPrefab->path : std::string()) +
                           "\" is not a kind of \"" + AssetPath::EnemyPrefabs + "\"");
}

}  // namespace Infrastructure::Services::EnemyDeath
