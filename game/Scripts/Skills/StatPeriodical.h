// A skill that fires on a cooldown with values the hero's statistics and its level give: they
// are recomputed at the holder's skill event (raised right after the skill is activated and on
// every later skill change) and, for some skills, at every change of the hero's attack strength.
#pragma once

#include "Scripts/Skills/Periodical.h"

namespace Skills {

class StatPeriodical : public Periodical {
public:
    using InjectBase = Periodical;

    void Activate() final;
    void InternalUpgrade() override {}
    virtual void UpdateStats() = 0;

protected:
    // What the skill looks up before its first attempt, which runs inside Activate with the
    // template's values.
    virtual void BeforeFirstAttempt() {}
    // What the skill follows beyond the skill event, subscribed last.
    virtual void AfterFirstAttempt() {}
    virtual bool FollowsAttackStrength() const { return false; }
};

}  // namespace Skills
