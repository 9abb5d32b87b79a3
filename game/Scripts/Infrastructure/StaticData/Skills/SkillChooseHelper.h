// The skill pools that level-up offers are drawn from, by the lowest hero level each applies to.
// One asset holds the pools of a player's first runs, another those of all later runs.
#pragma once

#include <string>
#include <vector>

#include "Scripts/Infrastructure/StaticData/Skills/SkillData.h"
#include "engine/Fields.h"
#include "engine/Resources.h"  // resolves the asset references read in VisitFields

namespace Infrastructure::StaticData {

struct SkillsForLevel {
    int Level = 0;  // the lowest hero level from which the entry applies
    std::vector<engine::AssetRef<SkillData>> Skills;

    int Amount() const { return static_cast<int>(Skills.size()); }

    void VisitFields(engine::FieldReader& f) { f("Level", Level)("Skills", Skills); }
};

class SkillChooseHelper {
public:
    std::vector<SkillsForLevel> SkillsForLevels;

    // The pool of the entry with the greatest Level at most `level` (the earlier one on a tie).
    // The asset's own list: callers copy it before changing anything. std::out_of_range when no
    // entry applies.
    const std::vector<engine::AssetRef<SkillData>>& GetSkillsForLevel(int level) const;

    void VisitFields(engine::FieldReader& f);
    // Hero levels start at 1, so a pool must apply from level 1; every listed skill must exist.
    void OnLoaded();

private:
    std::string _file;
};

}  // namespace Infrastructure::StaticData
