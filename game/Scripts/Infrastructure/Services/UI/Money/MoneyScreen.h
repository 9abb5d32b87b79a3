// The coin count of the saved record.
// Made from its stored template when the game scene starts.
#pragma once

#include "engine/Component.h"

namespace Infrastructure::Services::Money {

// The least the game loop needs so far: the bound class, with nothing to do yet.
class MoneyScreen : public engine::Component {};

}  // namespace Infrastructure::Services::Money
