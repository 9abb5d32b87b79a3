// The pool of enemy bodies by template.
// Created eagerly; initialised after the social start-up.
#pragma once

#include "di/Di.h"

#include "Scripts/Infrastructure/StandInTrace.h"

namespace Infrastructure::ObjectPools {

// The least the game loop needs so far: it records the calls it receives.
class EnemyPool : public di::IInitializable {
 public:
  using Interfaces = di::Interfaces<>;

  void Initialize() override { StandInTrace::Record("EnemyPool.Initialize"); }
};

}  // namespace Infrastructure::ObjectPools
