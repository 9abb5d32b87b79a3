/*
 * Fires a fan of pellets from the emitter's own position toward the hero. SetParameters must run
 * first, since ShotGunEmitting works from the stored damage, hero, amount and parent. It takes one
 * flat direction to the hero, turns it by the angles from FanAngles and sends a pellet along each,
 * then schedules the emitter's own removal.
 */
#include "Scripts/Skills/BossSkills/ShotGun/ShotGunZoneDestroyer.h"

#include "engine/SceneManager.h"
#include "engine/Transform.h"

#include "Scripts/Skills/BossSkills/BossSkillObject.h"
#include "Scripts/Skills/BossSkills/ShotGun/ShotGun.h"
#include "Scripts/Skills/SkillMath.h"

namespace Skills::BossSkills::ShotGun {

ENGINE_REGISTER_COMPONENT(ShotGunZoneDestroyer, "ShotGunZoneDestroyer");

void ShotGunZoneDestroyer::VisitFields(engine::FieldReader& fields) {
    fields("_shotGunPrefab", _shotGunPrefab)("_distance", _distance);
}

void ShotGunZoneDestroyer::SetParameters(float damage, engine::Handle<engine::Transform> player, int amount,
                                         engine::Handle<engine::Transform> parent) {
    _damage = damage;
    _playerTransform = std::move(player);
    _amount = amount;
    _parent = std::move(parent);
}

std::vector<float> ShotGunZoneDestroyer::FanAngles(int amount) {
    std::vector<float> angles;
    for (int k = 0; k < amount; ++k) {
        // With 6 pellets the raw angles are 0, 20, 40, 60, 80 and 100. The last two pass 60 and
        // become 340 and 320, that is 20 and 40 to the left; exactly 60 stays on the right. An
        // amount of 0 never reaches the division.
        const float a = static_cast<float>(k) * FanDegrees / static_cast<float>(amount);
        angles.push_back(a > RightDegrees ? 360.f - a + RightDegrees : a);
    }
    return angles;
}

void ShotGunZoneDestroyer::ShotGunEmitting() {
    const engine::Vec3 from = transform().position();
    engine::Vec3 toHero(0.f);
    if (const engine::Transform* hero = _playerTransform.get()) toHero = hero->position() - from;
    // The height difference is dropped so that the fan lies level and the full _distance is
    // measured along the ground.
    toHero.y = 0.f;
    const engine::Vec3 direction = UnitOrZero(toHero);
    for (const float angle : FanAngles(_amount)) {
        // Only the start is raised by one unit, not the end point below, so a pellet sinks as it
        // flies.
        const engine::InstantiateArgs args = BossSkillObject::Unrotated(from + engine::Vec3(0.f, 1.f, 0.f), _parent.get());
        BossSkillObject::Create<ShotGun>(_shotGunPrefab, args, BossSkillObject::OwnerOf(*this),
                                         "ShotGunZoneDestroyer", "_shotGunPrefab")
            .FlyOnTarget(_damage, from + TurnedAboutUp(direction, angle) * _distance);
    }
    engine::Destroy(object(), LingerSeconds);
}

}  // namespace Skills::BossSkills::ShotGun
