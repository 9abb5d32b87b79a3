/*
 * Both public calls go through Switch, which gives the trail's object and the blade's collider the
 * same state.
 */
#include "Scripts/Skills/Weapons/SaberControl.h"

#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "physics/Collider.h"

namespace Skills {

ENGINE_REGISTER_COMPONENT(SaberControl, "SaberControl");

void SaberControl::EnableSword() { Switch(true); }

void SaberControl::DisableSword() { Switch(false); }

void SaberControl::Switch(bool on) {
    engine::SceneObject* trail = _trail.get();
    if (trail == nullptr) return;
    trail->SetActive(on);
    // The collider is optional: with only a trail set, the trail is still switched.
    if (physics::Collider* sword = _sword.get()) sword->SetEnabled(on);
}

void SaberControl::VisitFields(engine::FieldReader& fields) { fields("_trail", _trail)("_sword", _sword); }

}  // namespace Skills
