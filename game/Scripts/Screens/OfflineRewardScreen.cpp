// The offline reward: an income paid on return after time away.
// Enabled once when the game scene starts.
#include "Scripts/Screens/OfflineRewardScreen.h"

#include "engine/Resources.h"

namespace Screens {

ENGINE_REGISTER_COMPONENT(OfflineRewardScreen, "OfflineRewardScreen");

}  // namespace Screens
