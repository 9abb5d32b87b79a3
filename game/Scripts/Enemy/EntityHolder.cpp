/*
 * Makes the entity link available as a component named "EntityHolder".
 */
#include "Scripts/Enemy/EntityHolder.h"

#include "engine/Resources.h"

namespace Enemy {

ENGINE_REGISTER_COMPONENT(EntityHolder, "EntityHolder");

}  // namespace Enemy
