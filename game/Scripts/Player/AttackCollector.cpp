/*
 * Registers the marker under its component name; it has no behaviour.
 */
#include "Scripts/Player/AttackCollector.h"

#include "engine/Resources.h"

namespace Player {

ENGINE_REGISTER_COMPONENT(AttackCollector, "AttackCollector");

}  // namespace Player
