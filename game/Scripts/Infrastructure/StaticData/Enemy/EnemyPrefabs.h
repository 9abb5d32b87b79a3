// The enemy kinds: base values, group spawning, frequency over the level, and the template that
// is both the body and the key of the kind's pool and death effect.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Curve.h"
#include "engine/Fields.h"
#include "engine/Math.h"

namespace Infrastructure::StaticData {

struct EnemyStats {
    float Health = 0;
    float AttachStrength = 0;
    std::int64_t Experience = 0;
    float Speed = 4;
    bool UseEnemyGroup = false;
    int AmountInGroup = 1;
    float SpawnInRange = 1;
    std::string Prefab;               // resource path of the body's template
    engine::Curve OccurrenceFrequency;  // relative frequency at the level's progress (0..1)
    engine::Color StartColor{1, 1, 1, 1};
    engine::Color EndColor{1, 1, 1, 1};

    void VisitFields(engine::FieldReader& f) {
        f("Health", Health)("AttachStrength", AttachStrength)("Experience", Experience)("Speed", Speed)(
            "UseEnemyGroup", UseEnemyGroup)("AmountInGroup", AmountInGroup)("SpawnInRange", SpawnInRange)(
            "Prefab", Prefab)("OccurrenceFrequency", OccurrenceFrequency)("StartColor", StartColor)(
            "EndColor", EndColor);
    }
};

class EnemyPrefabs {
public:
    std::string DeathEffect;  // resource path of the particle effect played where an enemy dies
    std::vector<EnemyStats> EnemyPrefabsList;

    void VisitFields(engine::FieldReader& f);
    // Kinds are told apart by their template, so each needs its own.
    void OnLoaded();

private:
    std::string _file;
};

}  // namespace Infrastructure::StaticData
