// This frame's damage requests become the hits to deal, with the hero's critical roll where
// the request asks for it. Entities not Active (halted bodies) take nothing.
#pragma once

#include <functional>

#include "ecs/Ecs.h"

namespace Infrastructure::Services {
class PlayerStatsService;
}

namespace Ecs::Attack {

class DamageProcessSystem final : public ecs::System {
public:
    // Draws doubles in [0, 1).
    using Random = std::function<double()>;

    // A generator of its own, so critical rolls draw from no one else's sequence. Seeded from
    // the engine's generator: a run's seed decides the rolls too.
    static Random MakeRandom();

    DamageProcessSystem(ecs::World& world, Infrastructure::Services::PlayerStatsService& playerStatsService,
                        Random random = MakeRandom());
    void Run() override;

private:
    ecs::World& _world;
    ecs::Filter& _requests;
    Infrastructure::Services::PlayerStatsService& _playerStatsService;
    Random _random;
};

}  // namespace Ecs::Attack
