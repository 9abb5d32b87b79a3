// A point that follows the hero's position but not its turning: spheres and auras of skills
// sit under it.
#include "Scripts/Player/FixedRotationPoint.h"

#include "engine/Math.h"
#include "engine/Resources.h"
#include "engine/Transform.h"

namespace Player {

ENGINE_REGISTER_COMPONENT(FixedRotationPoint, "FixedRotationPoint");

void FixedRotationPoint::OnLateFrame() { transform().SetRotation(engine::Identity()); }

}  // namespace Player
