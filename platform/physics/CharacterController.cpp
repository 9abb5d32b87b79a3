#include "physics/CharacterController.h"

#include "engine/Fields.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "physics/World.h"

namespace physics {

void CharacterController::SetMoveInput(engine::Vec3 axes) { input_ = engine::Flat(axes); }

void CharacterController::VisitFields(engine::FieldReader& f) {
    f("maxSpeed", maxSpeed_)("turnSharpness", turnSharpness_);
}

void CharacterController::OnEnable() { World::Of(object().scene().runtime()).Add(*this); }

void CharacterController::OnDisable() {
    World::Of(object().scene().runtime()).Remove(*this);
    velocity_ = engine::Vec3(0);
}

}  // namespace physics
