/*
 * Resets the rotation late in each frame, because an earlier reset would be undone by the hero's
 * turn.
 */
#include "Scripts/Player/FixedRotationPoint.h"

#include "engine/Math.h"
#include "engine/Resources.h"
#include "engine/Transform.h"

namespace Player {

ENGINE_REGISTER_COMPONENT(FixedRotationPoint, "FixedRotationPoint");

void FixedRotationPoint::OnLateFrame() { transform().SetRotation(engine::Identity()); }

}  // namespace Player
