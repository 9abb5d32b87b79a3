// The values a new enemy gets from the spawner: its kind's template and its level-scaled
// health, damage, experience and speed.
#pragma once

namespace engine {
struct Template;
}

namespace Infrastructure::Services::Spawn {

struct SpawnEnemyParametres {
    const engine::Template* Prefab = nullptr;
    float Health = 0;
    float Damage = 0;
    float Experience = 0;
    float Speed = 0;
};

}  // namespace Infrastructure::Services::Spawn
