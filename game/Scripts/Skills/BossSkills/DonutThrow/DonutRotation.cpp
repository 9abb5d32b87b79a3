/*
 * Spins the object by counting physics steps from the rotation it was created with.
 */
#include "Scripts/Skills/BossSkills/DonutThrow/DonutRotation.h"

#include "engine/Resources.h"
#include "engine/Transform.h"

ENGINE_REGISTER_COMPONENT(DonutRotation, "DonutRotation");

void DonutRotation::OnCreate() { _startRotation = transform().rotation(); }

void DonutRotation::OnPhysicsStep() {
    _angle += 1.f;
    // Rebuilt from the start rotation, so rounding doesn't pile up: step 9 is 27° about up and 90°
    // about right.
    transform().SetRotation(_startRotation * glm::angleAxis(glm::radians(UpDegreesPerStep * _angle), engine::kUp) *
                            glm::angleAxis(glm::radians(RightDegreesPerStep * _angle), engine::kRight));
}
