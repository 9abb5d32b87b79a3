// Picks a flyer's next pass-through point, beyond the hero on the far side, when the flyer has
// reached its point or was knocked too far from the hero. So flyers cross the hero back and forth.
#pragma once

#include "ecs/Ecs.h"

namespace Ecs::Systems::Movement {

class ChangeMoveThroughPlayerDirection final : public ecs::System {
public:
    // Within this of its point a flyer has arrived.
    static constexpr float ReachedDistance = 0.2f;

    explicit ChangeMoveThroughPlayerDirection(ecs::World& world);
    void Run() override;

private:
    ecs::World& _world;
    ecs::Filter& _players;
    ecs::Filter& _flyers;
};

}  // namespace Ecs::Systems::Movement
