// Spins pick-ups and crystals about their own axes on game time.
// Stands still while the game is paused.
#pragma once

#include <memory>
#include <vector>

#include "ecs/Ecs.h"
#include "engine/Math.h"

namespace engine {
struct SharedTurn;
class Renderer;
class Transform;
}

namespace Ecs::Systems::Movement {

// Every spin of one speed is drawn at the same turn, turned once a frame for all of them, so a
// spinning pick-up costs nothing a frame and never moves its collider: its renderers share the
// turn while the transform stays put. The speed is read when the spin starts; when it stops
// (the Active flag goes), the turn it was drawn at is put into its transform.
class RotationSystem final : public ecs::System {
public:
    explicit RotationSystem(ecs::World& world);
    ~RotationSystem() override;
    void Run() override;

private:
    struct Turn {
        engine::Vec3 speed;
        std::shared_ptr<engine::SharedTurn> turn;
    };
    const std::shared_ptr<engine::SharedTurn>& TurnFor(engine::Vec3 speed);
    void Share(engine::Transform& transform, const std::shared_ptr<engine::SharedTurn>& turn);

    ecs::World& _world;
    ecs::Filter& _joining;  // spinning, its renderers not yet given their turn
    ecs::Filter& _leaving;  // given a turn, no longer spinning
    std::vector<Turn> _turns;
    std::vector<engine::Renderer*> _renderers;
};

}  // namespace Ecs::Systems::Movement
