/*
 * Schedules its object's removal on creation; the delay is passed once, so changing the field
 * afterwards has no effect.
 */
#include "Scripts/GunDeathTimer.h"

#include "engine/Fields.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"

ENGINE_REGISTER_COMPONENT(GunDeathTimer, "GunDeathTimer");

void GunDeathTimer::VisitFields(engine::FieldReader& fields) { fields("_deathDelay", _deathDelay); }

void GunDeathTimer::OnCreate() { engine::Destroy(object(), _deathDelay); }
