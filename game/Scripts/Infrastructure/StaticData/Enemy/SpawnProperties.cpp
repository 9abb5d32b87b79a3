/*
 * Reads the spawner's tuning from its asset and refuses numbers the spawner cannot run on.
 * VisitFields keeps the asset's file name, because OnLoaded, which checks the values once they are
 * filled in, names that file in its rejections.
 */
#include "Scripts/Infrastructure/StaticData/Enemy/SpawnProperties.h"

#include "Scripts/Infrastructure/StaticData/DataError.h"

namespace Infrastructure::StaticData {

void SpawnProperties::VisitFields(engine::FieldReader& f) {
    _file = f.file();
    f("LevelUpTime", LevelUpTime)("StartEnemiesAmount", StartEnemiesAmount)("MaxEnemiesAmount", MaxEnemiesAmount)(
        "SecondsToRaiseEnemyAmount", SecondsToRaiseEnemyAmount)("AttackMultiplier", AttackMultiplier)(
        "HealthMultiplier", HealthMultiplier)("ExperienceMultiplier", ExperienceMultiplier)("SpawnDelay", SpawnDelay)(
        "SpawnCollectableDelay", SpawnCollectableDelay)(
        "MinimalEnemyPercentToSpawnNewEnemy", MinimalEnemyPercentToSpawnNewEnemy)("LevelModificator", LevelModificator);
}

void SpawnProperties::OnLoaded() {
    // Written as a negated comparison so that NaN is refused too; `LevelUpTime <= 0` would let it
    // through.
    if (!(LevelUpTime > 0)) RejectData(_file, "LevelUpTime", "must be above 0 seconds");
    if (!(SecondsToRaiseEnemyAmount > 0)) RejectData(_file, "SecondsToRaiseEnemyAmount", "must be above 0 seconds");
    // 0 passes here and is refused later by CheckLevelHasEnemies.
    if (MaxEnemiesAmount < 0) RejectData(_file, "MaxEnemiesAmount", "must not be negative");
    // Enemy values scale by its powers; 0 spawns enemies without health, which never die.
    if (!(LevelModificator > 0)) RejectData(_file, "LevelModificator", "must be above 0");
}

}  // namespace Infrastructure::StaticData
