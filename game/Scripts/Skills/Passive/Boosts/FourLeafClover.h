// The luck passive: adds to the hero's current coin-bag chance and critical chance, which the
// drop roll and the critical roll read as they stand.
#pragma once

#include "Scripts/Skills/Skill.h"

namespace Skills::Passive {

// The additions sit on the current values: a later change of either upgradable percentage
// re-derives the current value and drops them (no skill of the game changes those two).
class FourLeafClover final : public Skill {
public:
    using InjectBase = Skill;

    void Activate() override;
    void InternalUpgrade() override;
    void Deactivate() override {}

private:
    void AddToCurrent(UpgradeType type, float amount);
};

}  // namespace Skills::Passive
