// Steering of enemies that walk up to the hero and stop short of it.
// The distance is the editor value of the enemy's movement part.
#pragma once

namespace Ecs::Movement::MovementWithStopping {

struct MoveAndStopNearPlayer {
    float DistanceToStop = 0;
};

}  // namespace Ecs::Movement::MovementWithStopping
