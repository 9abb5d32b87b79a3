// The level lighting: the scene light's intensity follows the level number.
// A scene component found in the game scene when the container is built.
#pragma once

#include "di/Di.h"
#include "engine/Component.h"

#include "Scripts/Infrastructure/Services/IResettable.h"
#include "Scripts/Infrastructure/StandInTrace.h"

namespace Infrastructure::Services::Lightning {

// The least the game loop needs so far: it records the calls it receives.
class LightningService : public engine::Component, public IResettable {
 public:
  using Interfaces = di::Interfaces<IResettable>;

  void CustomReset() override { StandInTrace::Record("LightningService.CustomReset"); }
};

}  // namespace Infrastructure::Services::Lightning
