/*
 * Deals its stored damage to what it enters; that damage is 0 until SetParameters is called.
 */
#include "Scripts/Skills/BossSkills/SpiralBullets/SpiralBullet.h"

#include "engine/Resources.h"

#include "Scripts/Skills/BossSkills/BossSkillHit.h"

namespace Skills::BossSkills::SpiralBullets {

ENGINE_REGISTER_COMPONENT(SpiralBullet, "SpiralBullet");

void SpiralBullet::OnTriggerEnter(engine::Component& other) { BossSkillHit::Deal(other, _damage); }

}  // namespace Skills::BossSkills::SpiralBullets
