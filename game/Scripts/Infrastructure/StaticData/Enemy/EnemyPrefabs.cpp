/*
 * Loads the enemy kinds and rejects any without a template or sharing one with an earlier kind.
 */
#include "Scripts/Infrastructure/StaticData/Enemy/EnemyPrefabs.h"

#include "Scripts/Infrastructure/StaticData/DataError.h"

namespace Infrastructure::StaticData {

void EnemyPrefabs::VisitFields(engine::FieldReader& f) {
    _file = f.file();
    f("DeathEffect", DeathEffect)("EnemyPrefabsList", EnemyPrefabsList);
}

void EnemyPrefabs::OnLoaded() {
    for (size_t i = 0; i < EnemyPrefabsList.size(); ++i) {
        const std::string field = "EnemyPrefabsList[" + std::to_string(i) + "]";
        if (EnemyPrefabsList[i].Prefab.empty()) RejectData(_file, field + ".Prefab", "every kind needs a template");
        // Comparing with earlier kinds covers each pair once. If kinds 0 and 2 share a template,
        // the error names field 2 and cites kind 0.
        for (size_t j = 0; j < i; ++j)
            if (EnemyPrefabsList[j].Prefab == EnemyPrefabsList[i].Prefab)
                RejectData(_file, field + ".Prefab", "\"" + EnemyPrefabsList[i].Prefab + "\" is already the template of kind " +
                                                         std::to_string(j));
    }
}

}  // namespace Infrastructure::StaticData
