/*
 * Turns its object each frame by a configured rate times the frame's length, so the spin doesn't
 * depend on the frame rate.
 */
#include "Scripts/Skills/Active/Boomerangs/BoomerangRotator.h"

#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace Skills::Active {

ENGINE_REGISTER_COMPONENT(BoomerangRotator, "BoomerangRotator");

void BoomerangRotator::VisitFields(engine::FieldReader& fields) { fields("_rotation", _rotation); }

void BoomerangRotator::OnFrame() { transform().Rotate(_rotation * engine::Time::Delta()); }

}  // namespace Skills::Active
