/*
 * Registers the marker component under the name "SpawnPoint"; it reads no fields.
 */
#include "Scripts/SpawnPoint.h"

#include "engine/Resources.h"

ENGINE_REGISTER_COMPONENT(SpawnPoint, "SpawnPoint");
