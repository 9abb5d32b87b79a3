// Marks the coin counter's icon, so the punch of arriving coins finds it without an editor link.
#include "Korvane/UI/CoinBlinker.h"

#include "engine/Resources.h"

namespace Korvane::UI {

ENGINE_REGISTER_COMPONENT(CoinBlinker, "CoinBlinker");

}  // namespace Korvane::UI
