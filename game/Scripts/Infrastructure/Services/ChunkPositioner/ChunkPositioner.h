// The endless ground: tiles laid around the hero and taken back behind it.
// Enabled at the hero choice, disabled when the win or loss state is left.
#pragma once

#include "di/Di.h"

#include "Scripts/Infrastructure/Services/IResettable.h"
#include "Scripts/Infrastructure/StandInTrace.h"

namespace Infrastructure::Services {

// The least the game loop needs so far: it records the calls it receives.
class ChunkPositioner : public IResettable {
 public:
  using Interfaces = di::Interfaces<IResettable>;

  void CustomReset() override { StandInTrace::Record("ChunkPositioner.CustomReset"); }
  void Enable() { StandInTrace::Record("ChunkPositioner.Enable"); }
  void Disable() { StandInTrace::Record("ChunkPositioner.Disable"); }
};

}  // namespace Infrastructure::Services
