// The heal feedback: the hero's heal particle and a floating number.
// Created eagerly with the game scene's container.
#pragma once

#include "di/Di.h"

namespace Infrastructure::Services::HealText {

// The least the game loop needs so far: the bound class, with nothing to do yet.
class HealTextService {
 public:
  using Interfaces = di::Interfaces<>;
};

}  // namespace Infrastructure::Services::HealText
