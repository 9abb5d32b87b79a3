// Brings enemies left far behind the hero back to a point ahead of it, the boss included.
// Runs first in the frame, so the moved enemy steers from its new place in the same frame.
#pragma once

#include "ecs/Ecs.h"

namespace Infrastructure::Factories {
class EnemyFactory;
}

namespace Ecs::Systems::Movement {

class EnemyOutOfViewWatcher final : public ecs::System {
public:
    static constexpr float MaximalDistanceToPlayer = 35.f;

    EnemyOutOfViewWatcher(ecs::World& world, Infrastructure::Factories::EnemyFactory& enemyFactory);
    void Run() override;

private:
    ecs::World& _world;
    Infrastructure::Factories::EnemyFactory& _enemyFactory;
    ecs::Filter& _players;
    ecs::Filter& _enemies;
};

}  // namespace Ecs::Systems::Movement
