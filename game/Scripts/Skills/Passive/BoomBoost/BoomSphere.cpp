/*
 * Registers the sphere so that templates can carry it by name.
 */
#include "Scripts/Skills/Passive/BoomBoost/BoomSphere.h"

namespace Skills::Passive {

ENGINE_REGISTER_COMPONENT(BoomSphere, "BoomSphere");

}  // namespace Skills::Passive
