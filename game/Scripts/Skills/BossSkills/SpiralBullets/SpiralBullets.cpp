/*
 * Creates bullet pairs one after another at the boss's position, turned by equal steps around the
 * vertical, and gives each pair its damage as soon as it exists. The pairs move by themselves from
 * then on.
 */
#include "Scripts/Skills/BossSkills/SpiralBullets/SpiralBullets.h"

#include "engine/Transform.h"

#include "Scripts/Skills/BossSkills/BossSkillObject.h"
#include "Scripts/Skills/BossSkills/SpiralBullets/SpiralBulletsMovement.h"

namespace Skills::BossSkills::SpiralBullets {

ENGINE_REGISTER_COMPONENT(SpiralBullets, "SpiralBullets");

void SpiralBullets::VisitFields(engine::FieldReader& fields) {
    BossSkillBehaviour::VisitFields(fields);
    fields("_delay", _delay)("_spiralBullet", _spiralBullet);
}

engine::Routine SpiralBullets::Activate() {
    const int count = ProjectileCount();
    for (int i = 0; i < count; ++i) {
        // With 8 pairs the step is 45, so the headings run from 0 to 315. A count of 0 never
        // enters the loop, so there is no division by zero.
        const float step = 360.f / static_cast<float>(count);
        engine::InstantiateArgs args;
        args.position = transform().position();
        args.rotation = engine::FromEuler({0.f, static_cast<float>(i) * step, 0.f});
        // As children of this object, the pairs are carried along when it moves.
        args.parent = &transform();
        BossSkillObject::Create<SpiralBulletsMovement>(_spiralBullet, args, life(), "SpiralBullets", "_spiralBullet")
            .SetBulletsDamage(ResultDamage());
        co_await engine::WaitSeconds(_delay);
    }
}

}  // namespace Skills::BossSkills::SpiralBullets
