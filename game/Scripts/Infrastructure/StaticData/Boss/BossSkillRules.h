// What a boss skill's behaviour needs of its data, told by the behaviours themselves, so a
// boss's list is checked when its data loads rather than when the boss first acts.
#pragma once

#include <string>

namespace Infrastructure::StaticData {

class BossSkillRules {
public:
    BossSkillRules() = delete;

    // The behaviour registered as `componentType` needs a ProjectileCount of at least `minimum`.
    static bool RequireProjectiles(const std::string& componentType, int minimum);
    // 0 when the behaviour asks nothing.
    static int MinimumProjectiles(const std::string& componentType);
};

}  // namespace Infrastructure::StaticData
