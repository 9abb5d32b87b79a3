// The offline reward: an income paid on return after time away.
// Enabled once when the game scene starts.
#pragma once

#include "di/Di.h"
#include "engine/Component.h"

#include "Scripts/Infrastructure/StandInTrace.h"

namespace Screens {

// The least the game loop needs so far: it records the calls it receives.
class OfflineRewardScreen : public engine::Component {
 public:
  using Interfaces = di::Interfaces<>;

  void Enable() { Infrastructure::StandInTrace::Record("OfflineRewardScreen.Enable"); }
  void Disable() { Infrastructure::StandInTrace::Record("OfflineRewardScreen.Disable"); }
};

}  // namespace Screens
