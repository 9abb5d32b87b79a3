/*
 * Copies the target's position and rotation onto its own transform in OnFrame; with no target, the
 * transform is left as it was.
 */
#include "Scripts/Skills/Weapons/SwordHandFollower.h"

#include "engine/Resources.h"
#include "engine/Transform.h"

namespace Skills {

ENGINE_REGISTER_COMPONENT(SwordHandFollower, "SwordHandFollower");

void SwordHandFollower::OnFrame() {
    if (const engine::Transform* target = _target.get())
        transform().SetPositionAndRotation(target->position(), target->rotation());
}

void SwordHandFollower::VisitFields(engine::FieldReader& fields) { fields("_target", _target); }

}  // namespace Skills
