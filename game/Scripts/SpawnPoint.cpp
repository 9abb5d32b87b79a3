// The hero's spawn marker in the game scene; the hero factory reads its position.
// Placed in the scene by hand; it has no behaviour of its own.
#include "Scripts/SpawnPoint.h"

#include "engine/Resources.h"

ENGINE_REGISTER_COMPONENT(SpawnPoint, "SpawnPoint");
