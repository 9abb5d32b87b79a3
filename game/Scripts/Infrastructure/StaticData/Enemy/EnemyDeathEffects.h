// The experience crystals an enemy leaves: each crystal template stands for the amounts above
// its threshold, up to the next threshold in authored order.
#pragma once

#include <string>

#include "engine/Fields.h"

namespace Infrastructure::StaticData {

class EnemyDeathEffects {
public:
    engine::Dictionary<float, std::string> DeathCrystals;  // threshold -> crystal template, authored order

    // The template of the last entry, in authored order, whose threshold is strictly below
    // `amount`; std::out_of_range when there is none.
    const std::string& GetCrystalPrefab(float amount) const;

    void VisitFields(engine::FieldReader& f);
    // Every enemy's experience must find a crystal: the lowest threshold has to lie below the
    // least experience an enemy kind leaves (checked against the enemy and spawn data).
    void OnLoaded();

private:
    std::string _file;
};

}  // namespace Infrastructure::StaticData
