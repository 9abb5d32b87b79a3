// The wave tuning of the enemy spawner: how fast the enemy level and the number of live
// enemies grow within a run, and how enemies scale from one game level to the next.
#pragma once

#include <string>

#include "engine/Fields.h"

namespace Infrastructure::StaticData {

class SpawnProperties {
public:
    float LevelUpTime = 10;
    int StartEnemiesAmount = 10;
    int MaxEnemiesAmount = 200;
    float SecondsToRaiseEnemyAmount = 2;
    float AttackMultiplier = 0.1f;
    float HealthMultiplier = 0.1f;
    float ExperienceMultiplier = 0.1f;
    float SpawnDelay = 5;
    float SpawnCollectableDelay = 1.2f;
    float MinimalEnemyPercentToSpawnNewEnemy = 0.3f;
    float LevelModificator = 1.2f;

    void VisitFields(engine::FieldReader& f);
    // Refuses waits that would spin the spawner's endless loops and a modifier that makes
    // enemies that cannot die. (The cap against the start amount is checked at game start.)
    void OnLoaded();

private:
    std::string _file;
};

}  // namespace Infrastructure::StaticData
