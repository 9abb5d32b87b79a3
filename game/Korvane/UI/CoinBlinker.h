// Marks the coin counter's icon, so the punch of arriving coins finds it without an editor link.
#pragma once

#include "engine/Component.h"

namespace Korvane::UI {

class CoinBlinker : public engine::Component {};

}  // namespace Korvane::UI
