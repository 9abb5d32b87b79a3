/*
 * Keeps one process-wide table from behaviour type to its minimum projectile count.
 */
#include "Scripts/Infrastructure/StaticData/Boss/BossSkillRules.h"

#include <map>

namespace Infrastructure::StaticData {

namespace {
std::map<std::string, int>& Minimums() {
    // Built on first use, so registrations made during static initialisation find it ready.
    static std::map<std::string, int> minimums;
    return minimums;
}
}  // namespace

bool BossSkillRules::RequireProjectiles(const std::string& componentType, int minimum) {
    // A repeated registration replaces the earlier minimum.
    Minimums()[componentType] = minimum;
    return true;
}

int BossSkillRules::MinimumProjectiles(const std::string& componentType) {
    const auto found = Minimums().find(componentType);
    return found != Minimums().end() ? found->second : 0;
}

}  // namespace Infrastructure::StaticData
