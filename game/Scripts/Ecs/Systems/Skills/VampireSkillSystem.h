// The life-steal passive: at most once per VampireDelay seconds, the first enemy just hit
// critically heals the hero from that hit's damage.
#pragma once

#include "ecs/Ecs.h"

namespace Ecs::Systems::Skills {

class VampireSkillSystem final : public ecs::System {
public:
    static constexpr float VampireDelay = 0.3f;

    explicit VampireSkillSystem(ecs::World& world);
    void Run() override;

private:
    ecs::World& _world;
    ecs::Filter& _holders;
    ecs::Filter& _hitEnemies;
    float _vampireTimer = 0;
};

}  // namespace Ecs::Systems::Skills
