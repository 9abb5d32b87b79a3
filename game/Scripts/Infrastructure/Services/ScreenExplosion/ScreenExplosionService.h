// The screen flash of a bomb pick-up.
// Created eagerly with the game scene's container.
#pragma once

#include "di/Di.h"

namespace Infrastructure::Services::ScreenExplosion {

// The least the game loop needs so far: the bound class, with nothing to do yet.
class ScreenExplosionService {
 public:
  using Interfaces = di::Interfaces<>;
};

}  // namespace Infrastructure::Services::ScreenExplosion
