/*
 * Shows and clears a warning mark through WarningZone, giving both calls the same image and
 * transform.
 */
#include "Scripts/Skills/BossSkills/LightSaberThrow/SkillPrepareZone.h"

#include "engine/Fields.h"
#include "engine/Renderer.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"

#include "Scripts/Skills/BossSkills/WarningZone.h"

namespace Skills::BossSkills::LightSaberThrow {

ENGINE_REGISTER_COMPONENT(SkillPrepareZone, "SkillPrepareZone");

void SkillPrepareZone::VisitFields(engine::FieldReader& fields) { fields("_zoneImage", _zoneImage); }

void SkillPrepareZone::EnableZone() { WarningZone::Appear(_zoneImage.get(), transform()); }

void SkillPrepareZone::DisableZone() {
    // The tweens work on this mark's image and transform, so they are stopped before the object is
    // destroyed.
    WarningZone::StopTweens(_zoneImage.get(), transform());
    engine::Destroy(object());
}

}  // namespace Skills::BossSkills::LightSaberThrow
