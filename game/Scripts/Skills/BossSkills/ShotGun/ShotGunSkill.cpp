/*
 * Waits out the aim time, then creates an emitter where the boss stands at that moment and has it
 * fire the whole fan at once.
 */
#include "Scripts/Skills/BossSkills/ShotGun/ShotGunSkill.h"

#include "engine/Transform.h"

#include "Scripts/Skills/BossSkills/BossSkillObject.h"
#include "Scripts/Skills/BossSkills/ShotGun/ShotGunZoneDestroyer.h"

namespace Skills::BossSkills::ShotGun {

ENGINE_REGISTER_COMPONENT(ShotGunSkill, "ShotGunSkill");

void ShotGunSkill::VisitFields(engine::FieldReader& fields) {
    BossSkillBehaviour::VisitFields(fields);
    fields("_shotGunZone", _shotGunZone);
}

engine::Routine ShotGunSkill::Activate() {
    co_await engine::WaitSeconds(AimSeconds);
    const engine::InstantiateArgs args = BossSkillObject::Unrotated(transform().position());
    auto& emitter =
        BossSkillObject::Create<ShotGunZoneDestroyer>(_shotGunZone, args, life(), "ShotGunSkill", "_shotGunZone");
    // This must come before ShotGunEmitting, which reads these values immediately. The hero goes
    // in as a handle and its position is read only when the fan is fired.
    emitter.SetParameters(ResultDamage(), PlayerTransform, ProjectileCount(), Parent);
    emitter.ShotGunEmitting();
}

}  // namespace Skills::BossSkills::ShotGun
