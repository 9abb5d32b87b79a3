// Turns enemies to face the hero; a stunned enemy keeps its facing.
// Faces in three dimensions, so a raised enemy tilts towards a hero below it.
#pragma once

#include "ecs/Ecs.h"

namespace Ecs::Systems::Movement {

class EnemyRotationSystem final : public ecs::System {
public:
    explicit EnemyRotationSystem(ecs::World& world);
    void Run() override;

private:
    ecs::World& _world;
    ecs::Filter& _players;
    ecs::Filter& _enemies;
};

}  // namespace Ecs::Systems::Movement
