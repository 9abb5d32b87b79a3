/*
 * Registers the icon's marker component under the name "CoinBlinker".
 */
#include "Korvane/UI/CoinBlinker.h"

#include "engine/Resources.h"

namespace Korvane::UI {

ENGINE_REGISTER_COMPONENT(CoinBlinker, "CoinBlinker");

}  // namespace Korvane::UI
