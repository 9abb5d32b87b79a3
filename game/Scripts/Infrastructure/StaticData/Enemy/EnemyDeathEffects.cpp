/*
 * Picks the crystal for an amount of experience and proves at load time that each enemy kind will
 * find one. OnLoaded compares the lowest threshold with the least experience of each kind, which
 * keeps GetCrystalPrefab from throwing for amounts at or above that least.
 */
#include "Scripts/Infrastructure/StaticData/Enemy/EnemyDeathEffects.h"

#include <cmath>
#include <stdexcept>

#include "Scripts/Infrastructure/AssetData/AssetPath.h"
#include "Scripts/Infrastructure/StaticData/DataError.h"
#include "Scripts/Infrastructure/StaticData/Enemy/EnemyPrefabs.h"
#include "Scripts/Infrastructure/StaticData/Enemy/SpawnProperties.h"
#include "engine/Resources.h"

namespace Infrastructure::StaticData {

const std::string& EnemyDeathEffects::GetCrystalPrefab(float amount) const {
    const std::string* found = nullptr;
    // Does not stop at the first match, since a later one wins. With thresholds 0, 10 and 50 in
    // that order, 10 gets the crystal of 0 and 11 that of 10.
    for (auto& [threshold, crystal] : DeathCrystals)
        if (threshold < amount) found = &crystal;
    if (!found) throw std::out_of_range("no experience crystal for an amount of " + std::to_string(amount));
    return *found;
}

void EnemyDeathEffects::VisitFields(engine::FieldReader& f) {
    _file = f.file();
    f("DeathCrystals", DeathCrystals);
}

void EnemyDeathEffects::OnLoaded() {
    if (DeathCrystals.empty()) RejectData(_file, "DeathCrystals", "needs at least one crystal");
    float lowest = DeathCrystals.front().first;
    for (size_t i = 0; i < DeathCrystals.size(); ++i) {
        if (DeathCrystals[i].second.empty())
            RejectData(_file, "DeathCrystals[" + std::to_string(i) + "]", "names no crystal template");
        // Looks at all entries because authored order need not be ascending.
        lowest = std::fmin(lowest, DeathCrystals[i].first);
    }

    auto& resources = engine::Resources::Shared();
    // Without both assets there is nothing to compare with, so the cross-check is skipped.
    if (!resources.Exists(AssetData::AssetPath::EnemyPrefabs) || !resources.Exists(AssetData::AssetPath::SpawnProperties))
        return;
    const auto& enemies = resources.Load<EnemyPrefabs>(AssetData::AssetPath::EnemyPrefabs);
    const auto& spawn = resources.Load<SpawnProperties>(AssetData::AssetPath::SpawnProperties);
    // The least an enemy leaves: enemy level 0 on the first game level (factor M^-1), the way
    // the spawner scales experience.
    const float firstLevel = static_cast<float>(std::pow(static_cast<double>(spawn.LevelModificator), -1.0));
    for (size_t i = 0; i < enemies.EnemyPrefabsList.size(); ++i) {
        // With a LevelModificator of 2 the factor is 0.5, so Experience 6 leaves 3. A lowest
        // threshold of 2.5 passes, but 3 is rejected because the lookup is strict.
        const float least = static_cast<float>(enemies.EnemyPrefabsList[i].Experience) * firstLevel;
        if (!(lowest < least))
            RejectData(_file, "DeathCrystals",
                       "the lowest threshold " + std::to_string(lowest) + " is not below the " + std::to_string(least) +
                           " experience that enemy kind " + std::to_string(i) + " of \"" +
                           AssetData::AssetPath::EnemyPrefabs + "\" leaves");
    }
}

}  // namespace Infrastructure::StaticData
