/*
 * Picks the skill pool for a hero level by scanning entries that may stand in any order; the load
 * check makes sure that every level from 1 up finds one.
 */
#include "Scripts/Infrastructure/StaticData/Skills/SkillChooseHelper.h"

#include <stdexcept>

#include "Scripts/Infrastructure/StaticData/DataError.h"

namespace Infrastructure::StaticData {

const std::vector<engine::AssetRef<SkillData>>& SkillChooseHelper::GetSkillsForLevel(int level) const {
    const SkillsForLevel* best = nullptr;
    // With entries for levels 1, 5 and 10, level 7 ends on the entry for 5: 10 is too high and 5
    // beats 1.
    for (auto& entry : SkillsForLevels)
        if (entry.Level <= level && (!best || entry.Level > best->Level)) best = &entry;
    if (!best) throw std::out_of_range("no skill pool applies to hero level " + std::to_string(level));
    return best->Skills;
}

void SkillChooseHelper::VisitFields(engine::FieldReader& f) {
    _file = f.file();
    f("SkillsForLevels", SkillsForLevels);
}

void SkillChooseHelper::OnLoaded() {
    bool fromFirstLevel = false;
    for (size_t i = 0; i < SkillsForLevels.size(); ++i) {
        // Stays true once one entry reaches down to level 1, wherever it stands in the list.
        fromFirstLevel = fromFirstLevel || SkillsForLevels[i].Level <= 1;
        for (size_t j = 0; j < SkillsForLevels[i].Skills.size(); ++j)
            if (!SkillsForLevels[i].Skills[j])
                RejectData(_file, "SkillsForLevels[" + std::to_string(i) + "].Skills[" + std::to_string(j) + "]",
                           "names no skill");
    }
    if (!fromFirstLevel) RejectData(_file, "SkillsForLevels", "no pool applies from hero level 1");
}

}  // namespace Infrastructure::StaticData
