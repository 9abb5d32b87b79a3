/*
 * Spawns one emitter at the skill's position, hands it damage and shot count, and leaves the
 * shooting to the emitter's own routine.
 */
#include "Scripts/Skills/BossSkills/Chase/ChaseSkill.h"

#include "engine/Transform.h"

#include "Scripts/Skills/BossSkills/BossSkillObject.h"
#include "Scripts/Skills/BossSkills/Chase/ChaseZoneDestroyer.h"

namespace Skills::BossSkills::Chase {

ENGINE_REGISTER_COMPONENT(ChaseSkill, "ChaseSkill");

void ChaseSkill::VisitFields(engine::FieldReader& fields) {
    BossSkillBehaviour::VisitFields(fields);
    fields("_chaseZone", _chaseZone);
}

engine::Routine ChaseSkill::Activate() {
    const engine::InstantiateArgs args = BossSkillObject::Unrotated(transform().position());
    auto& emitter = BossSkillObject::Create<ChaseZoneDestroyer>(_chaseZone, args, life(), "ChaseSkill", "_chaseZone");
    emitter.SetParameters(ResultDamage(), ProjectileCount(), transform());
    // It follows the boss while it emits.
    emitter.transform().SetParent(&transform(), true);
    // A fixed wait, independent of the shot count: 10 shots 0.1 s apart take about 1 s, so this
    // activity ends while the emitter is still shooting.
    co_await engine::WaitSeconds(WaitSeconds);
}

}  // namespace Skills::BossSkills::Chase
