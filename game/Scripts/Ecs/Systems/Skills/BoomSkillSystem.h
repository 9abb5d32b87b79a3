// The blast passive: at most once per BoomDelay seconds, the first enemy just hit critically
// sets off the blast at its position. Without one the delay stays spent, so the next critical
// hit sets it off at once.
#pragma once

#include "ecs/Ecs.h"

namespace Ecs::Systems::Skills {

class BoomSkillSystem final : public ecs::System {
public:
    static constexpr float BoomDelay = 0.3f;

    explicit BoomSkillSystem(ecs::World& world);
    void Run() override;

private:
    ecs::World& _world;
    ecs::Filter& _holders;
    ecs::Filter& _hitEnemies;
    float _timeToBoom = 0;
};

}  // namespace Ecs::Systems::Skills
