// One upgrade line of a skill as the choice cards show it: the statistic's name, its value at
// the present level and the change the next level brings, all as display texts.
#pragma once

#include <string>

namespace Infrastructure::StaticData {

struct SkillShortInfo {
    std::string Name;
    std::string BaseValue;
    std::string AddValue;

    SkillShortInfo() = default;
    SkillShortInfo(std::string name, std::string baseValue, std::string addValue)
        : Name(std::move(name)), BaseValue(std::move(baseValue)), AddValue(std::move(addValue)) {}
};

}  // namespace Infrastructure::StaticData
