// Floating numbers over the targets of damage and heals.
// Created eagerly with the game scene's container.
#pragma once

#include "di/Di.h"

namespace Infrastructure::Services::VFXText {

// The least the game loop needs so far: the bound class, with nothing to do yet.
class VFXTextService {
 public:
  using Interfaces = di::Interfaces<>;
};

}  // namespace Infrastructure::Services::VFXText
