/*
 * Registers the marker component with the engine under the name "MeditationDebugger".
 */
#include "Korvane/Scripts/Analytics/MeditationDebugger.h"

#include "engine/Resources.h"

namespace Korvane::Scripts::Analytics {

ENGINE_REGISTER_COMPONENT(MeditationDebugger, "MeditationDebugger");

}  // namespace Korvane::Scripts::Analytics
