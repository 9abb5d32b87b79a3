// Draws the three skills offered at each level-up.
// Created with the game scene's container when first needed.
#pragma once

#include "di/Di.h"

namespace Infrastructure::Services::Skills {

// The least the game loop needs so far: the bound class, with nothing to do yet.
class SkillChooser {
 public:
  using Interfaces = di::Interfaces<>;
};

}  // namespace Infrastructure::Services::Skills
