// A scene marker of the mediation debugger; it does nothing by itself.
#pragma once

#include "engine/Component.h"

namespace Korvane::Scripts::Analytics {

class MeditationDebugger : public engine::Component {};

}  // namespace Korvane::Scripts::Analytics
