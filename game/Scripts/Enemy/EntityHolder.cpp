// The link from a body's scene object to its entity in the combat world.
// On enemy bodies, the boss and the hero; whoever makes the entity writes it here.
#include "Scripts/Enemy/EntityHolder.h"

#include "engine/Resources.h"

namespace Enemy {

ENGINE_REGISTER_COMPONENT(EntityHolder, "EntityHolder");

}  // namespace Enemy
