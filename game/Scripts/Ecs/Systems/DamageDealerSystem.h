// Every hit is dealt to what takes the entity's damage, and then it is gone: a hit lives only
// within the frame run that made it.
#pragma once

#include "ecs/Ecs.h"

namespace Ecs::Systems {

class DamageDealerSystem final : public ecs::System {
public:
    explicit DamageDealerSystem(ecs::World& world);
    void Run() override;

private:
    ecs::World& _world;
    ecs::Filter& _hits;
};

}  // namespace Ecs::Systems
