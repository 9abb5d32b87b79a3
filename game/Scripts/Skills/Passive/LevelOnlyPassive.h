// A passive skill that keeps its level and does nothing else: the template of a passive whose
// statistics change is not wired yet, so it can be offered, picked and levelled all the same.
#pragma once

#include "Scripts/Skills/Skill.h"

namespace Skills::Passive {

class LevelOnlyPassive : public Skill {
public:
    using InjectBase = Skill;

    void Activate() override {}
    void Deactivate() override {}
    void InternalUpgrade() override {}
};

}  // namespace Skills::Passive
