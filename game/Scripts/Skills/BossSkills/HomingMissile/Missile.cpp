/*
 * Launches ProjectileCount() missiles from one routine, handing each its damage and target
 * directly.
 */
#include "Scripts/Skills/BossSkills/HomingMissile/Missile.h"

#include "engine/Transform.h"

#include "Scripts/Skills/BossSkills/BossSkillObject.h"
#include "Scripts/Skills/BossSkills/HomingMissile/HomingMissileSkill.h"

namespace Skills::BossSkills::HomingMissile {

ENGINE_REGISTER_COMPONENT(Missile, "Missile");

void Missile::VisitFields(engine::FieldReader& fields) {
    BossSkillBehaviour::VisitFields(fields);
    fields("_homingMissile", _homingMissile);
}

engine::Routine Missile::Activate() {
    for (int i = 0; i < ProjectileCount(); ++i) {
        // Read again for each missile, as the boss may move between shots. Only the height is
        // fixed: from (3, 2, 5) a missile starts at (3, 0.6, 5).
        const engine::Vec3 at = transform().position();
        const engine::InstantiateArgs args = BossSkillObject::Unrotated(engine::Vec3(at.x, LaunchHeight, at.z), Parent.get());
        auto& missile =
            BossSkillObject::Create<HomingMissileSkill>(_homingMissile, args, life(), "Missile", "_homingMissile");
        missile._damage = ResultDamage();
        missile._target = PlayerTransform;
        // With no hero the missile is still launched, unrotated.
        if (const engine::Transform* hero = PlayerTransform.get()) missile.transform().LookAt(hero->position());
        // The wait follows the last missile too, so five take 1 s.
        co_await engine::WaitSeconds(GapSeconds);
    }
}

}  // namespace Skills::BossSkills::HomingMissile
