// Enemies with the hero within reach start their attack, one at a time each; stunned ones too.
#pragma once

#include "ecs/Ecs.h"

namespace Ecs::Attack {

class AttackRangeWatcher final : public ecs::System {
public:
    explicit AttackRangeWatcher(ecs::World& world);
    void Run() override;

private:
    ecs::World& _world;
    ecs::Filter& _players;
    ecs::Filter& _idle;
};

}  // namespace Ecs::Attack
