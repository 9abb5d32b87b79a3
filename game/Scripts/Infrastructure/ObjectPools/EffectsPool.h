// One ring of death-particle systems, reused in turn.
// Created with the game scene's container when first needed.
#pragma once

#include "di/Di.h"

namespace Infrastructure::ObjectPools {

// The least the game loop needs so far: the bound class, with nothing to do yet.
class EffectsPool {
 public:
  using Interfaces = di::Interfaces<>;
};

}  // namespace Infrastructure::ObjectPools
