// Turns an enemy's death into the kill count, a crystal and a death particle.
// Created eagerly with the game scene's container.
#pragma once

#include "di/Di.h"

namespace Infrastructure::Services::EnemyDeath {

// The least the game loop needs so far: the bound class, with nothing to do yet.
class EnemyDeathService {
 public:
  using Interfaces = di::Interfaces<>;
};

}  // namespace Infrastructure::Services::EnemyDeath
