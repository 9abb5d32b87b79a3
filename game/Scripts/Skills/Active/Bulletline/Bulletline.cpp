/*
 * Keeps damage, radius, bullet count and delay in fields that its subscriptions refresh, and turns
 * them into one bullet per FireShot call. The base class learns the count and delay of a burst
 * through BurstCount and BurstDelay. Construct has to run before the first shot, since FireShot
 * throws without both services.
 */
#include "Scripts/Skills/Active/Bulletline/Bulletline.h"

#include <stdexcept>

#include "di/InjectorRegistry.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"

#include "Scripts/Infrastructure/Factories/EnemyFactory.h"
#include "Scripts/Infrastructure/Services/ParentService/ParentService.h"
#include "Scripts/Infrastructure/Services/Player/PlayerStatsService.h"
#include "Scripts/Infrastructure/Services/Skills/SkillHolderService.h"
#include "Scripts/Skills/SkillMath.h"
#include "Scripts/Skills/FromTemplate.h"
#include "Scripts/Skills/Weapons/Bullet.h"
#include "Scripts/Units/IPlayerTarget.h"

namespace Skills::Active {

ENGINE_REGISTER_COMPONENT(Bulletline, "Bulletline");
[[maybe_unused]] static const bool kInjectable = di::RegisterInjectable<Bulletline>();

void Bulletline::Construct(Infrastructure::Factories::EnemyFactory& enemyFactory,
                           Infrastructure::Services::ParentService& parentService) {
    _enemyFactory = &enemyFactory;
    _parentService = &parentService;
}

void Bulletline::Activate() {
    // The activation's line has the template's count (none): the first bullets come one
    // cooldown later.
    BurstPeriodical::Activate();
    RecomputeOnLevel([this] { UpdateStats(); });
    RecomputeOnCurrentFloat(UpgradeType::AttackStrength, [this] { UpdateStats(); });
    // A change in projectiles refreshes the count alone; the two subscriptions above recompute all
    // four values.
    RecomputeOnUpgradableInt(UpgradeType::ProjectilesCount, [this] { _countOfBullets = CurrentProjectiles(); });
}

void Bulletline::UpdateStats() {
    _damage = CurrentBaseDamage();
    _radius = CurrentBaseRadius();
    _countOfBullets = CurrentProjectiles();
    _shootDelay = CurrentShootDelay();
}

// Read straight from the stats, without the level scaling that the other getters apply.
float Bulletline::CurrentColdown() const { return Stats().GetCurrentFloat(UpgradeType::Cooldown).Value(); }

void Bulletline::FireShot() {
    if (_enemyFactory == nullptr || _parentService == nullptr) throw std::logic_error("a skill was used before injection");
    const engine::Vec3 position = transform().position();
    // Taken afresh for every bullet: a line follows its target and turns to the next.
    engine::Vec3 aim;
    Units::IPlayerTarget* nearest = _enemyFactory->CheckNearestUnit(position);
    // The nearest unit beyond the radius counts as no target at all. The distance includes height,
    // and a unit exactly at the radius is still aimed at.
    if (nearest != nullptr && engine::Distance(nearest->Transform().position(), position) <= _radius) {
        aim = nearest->Transform().position();
    } else {
        // Only the direction of this random point matters: its height is dropped here and the rest
        // is brought to unit length below.
        const engine::Vec3 random = UnitOrZero(engine::Random::Shared().InsideUnitSphere());
        aim = position + engine::Vec3(random.x, 0.f, random.z);
    }
    // An aim straight above or below gives no heading: such a bullet flies along +x.
    engine::Vec3 heading = UnitOrZero(engine::Vec3(aim.x - position.x, 0.f, aim.z - position.z));
    if (heading == engine::Vec3(0.f)) heading = engine::kRight;

    engine::InstantiateArgs args;
    args.position = position + engine::Vec3(0.f, BulletHeight, 0.f);
    args.rotation = engine::Identity();
    Bullet& bullet = FromTemplate<Bullet>(_bulletPrefab, args);
    _bullet = &bullet;
    // The aim gives the direction only, and the end point always lies a full radius away. From (2,
    // 0, 3) with an enemy at (5, 0, 7) the heading is (0.6, 0, 0.8); a bullet starting at (2, 1,
    // 3) with radius 10 is sent to (8, 1, 11), past the enemy.
    const engine::Vec3 point = bullet.transform().position() + heading * _radius;
    bullet.transform().LookAt(point);
    // Penetration comes from this component's serialized fields, not from the skill's level.
    bullet.FlyOnTarget(_damage, point, _isPenetrate, _penetrationPower, false, 0.f, *_parentService, _radius);
}

void Bulletline::VisitFields(engine::FieldReader& fields) {
    BurstPeriodical::VisitFields(fields);
    fields("_bulletPrefab", _bulletPrefab)("_isPenetrate", _isPenetrate)("_penetrationPower", _penetrationPower);
}

}  // namespace Skills::Active
