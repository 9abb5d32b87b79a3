/*
 * Fixes the activation order: lookups first, then the base's first attempt, then the subscriptions
 * that recompute the values.
 */
#include "Scripts/Skills/StatPeriodical.h"

namespace Skills {

void StatPeriodical::Activate() {
    BeforeFirstAttempt();
    Periodical::Activate();
    RecomputeOnSkillUpdate([this] { UpdateStats(); });
    if (FollowsAttackStrength()) RecomputeOnCurrentFloat(UpgradeType::AttackStrength, [this] { UpdateStats(); });
    AfterFirstAttempt();
}

}  // namespace Skills
