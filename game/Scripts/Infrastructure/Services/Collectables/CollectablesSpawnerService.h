// Spawns the pick-ups of a run (all kinds but experience crystals).
// A scene component of the game scene, set on the bootstrap installer.
#pragma once

#include "di/Di.h"
#include "engine/Component.h"

#include "Scripts/Infrastructure/Services/IControlFromState.h"
#include "Scripts/Infrastructure/StandInTrace.h"

namespace Infrastructure::Services::Collectables {

// The least the game loop needs so far: it records the calls it receives.
class CollectablesSpawnerService : public engine::Component, public IControlFromState {
 public:
  using Interfaces = di::Interfaces<IControlFromState>;

  void Enable() override { StandInTrace::Record("CollectablesSpawnerService.Enable"); }
  void Disable() override { StandInTrace::Record("CollectablesSpawnerService.Disable"); }
};

}  // namespace Infrastructure::Services::Collectables
