/*
 * Runs the wait between a warning mark and its falling object: SetParameters starts a routine that
 * asks the subclass for the delay and then for the drop.
 */
#include "Scripts/Skills/BossSkills/DropZone.h"

#include "engine/Fields.h"
#include "engine/Renderer.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"

#include "Scripts/Skills/BossSkills/WarningZone.h"

namespace Skills::BossSkills {

void DropZone::VisitFields(engine::FieldReader& fields) { fields("_zoneImage", _zoneImage); }

void DropZone::OnCreate() { WarningZone::Appear(_zoneImage.get(), transform()); }

void DropZone::SetParameters(float damage, float radius, engine::Transform* parent) {
    // All three are stored before the routine starts, because Drop is handed only the place and
    // parent.
    _damage = damage;
    _radius = radius;
    _parent = engine::Handle<engine::Transform>(parent);
    StartRoutine(Emit());
}

engine::Routine DropZone::Emit() {
    co_await engine::WaitSeconds(EmitDelay());
    Drop(transform().position() + engine::Vec3(0.f, DropHeight, 0.f), _parent.get());
    co_await engine::WaitSeconds(AfterDropSeconds);
}

}  // namespace Skills::BossSkills
