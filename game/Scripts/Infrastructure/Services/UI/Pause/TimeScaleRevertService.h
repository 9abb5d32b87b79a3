// The tap-to-resume overlay that sets the time scale back to one.
// Made from its stored template when first needed.
#pragma once

#include "engine/Component.h"
#include "engine/Time.h"

#include "Scripts/Infrastructure/StandInTrace.h"

namespace Infrastructure::Services::Pause {

// The least the level-up queue needs so far: the tap that resumes the run is taken as given,
// so time runs again as soon as the overlay would show.
class TimeScaleRevertService : public engine::Component {
 public:

  void Show() {
    StandInTrace::Record("TimeScaleRevertService.Show");
    engine::Time::SetScale(1.f);
  }
};

}  // namespace Infrastructure::Services::Pause
