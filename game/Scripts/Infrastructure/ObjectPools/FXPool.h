// The pool of visual effects by kind (stun, freeze) for the combat world.
// Created eagerly with the game scene's container.
#pragma once

#include "di/Di.h"

namespace Infrastructure::ObjectPools {

// The least the game loop needs so far: the bound class, with nothing to do yet.
class FXPool {
 public:
  using Interfaces = di::Interfaces<>;
};

}  // namespace Infrastructure::ObjectPools
