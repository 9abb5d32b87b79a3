// The hero's spawn marker in the game scene; the hero factory reads its position.
// Placed in the scene by hand; it has no behaviour of its own.
#pragma once

#include "engine/Component.h"

class SpawnPoint : public engine::Component {};
