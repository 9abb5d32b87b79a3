/*
 * Fires a fan of bullets on each activation. Activate subscribes to the level and upgrades, and
 * UpdateStats turns them into cached damage, range, penetration, count and push. ActivateSkill
 * picks a level direction, SpawnPistolBullet spreads the count over _angle around it, and Spawn
 * creates each bullet and sends it off with the cached values.
 */
#include "Scripts/Skills/Active/ShootGun.h"

#include <stdexcept>

#include "di/InjectorRegistry.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"

#include "Scripts/Enemy/EnemyHealth.h"
#include "Scripts/Infrastructure/Factories/EnemyFactory.h"
#include "Scripts/Infrastructure/Services/ParentService/ParentService.h"
#include "Scripts/Infrastructure/Services/Player/PlayerStatsService.h"
#include "Scripts/Infrastructure/Services/Skills/SkillHolderService.h"
#include "Scripts/Skills/SkillMath.h"
#include "Scripts/Skills/Weapons/Bullet.h"
#include "Scripts/Units/IPlayerTarget.h"

namespace Skills::Active {

ENGINE_REGISTER_COMPONENT(ShootGun, "ShootGun");
[[maybe_unused]] static const bool kInjectable = di::RegisterInjectable<ShootGun>();

void ShootGun::Construct(Infrastructure::Factories::EnemyFactory& enemyFactory,
                         Infrastructure::Services::ParentService& parentService) {
    _enemyFactory = &enemyFactory;
    _parentService = &parentService;
}

void ShootGun::Activate() {
    // The first attempt fires in here with the template's values: no bullet yet.
    Periodical::Activate();
    RecomputeOnLevel([this] { UpdateStats(); });
    // Of the cached stats just the damage scales with AttackStrength, but recomputing the whole
    // set keeps them in step.
    RecomputeOnCurrentFloat(UpgradeType::AttackStrength, [this] { UpdateStats(); });
    // The current count follows the upgradable one, through a subscription made earlier.
    RecomputeOnUpgradableInt(UpgradeType::ProjectilesCount, [this] { _countOfBullets = CurrentCountOfBullets(); });
}

void ShootGun::UpdateStats() {
    _damage = CurrentBaseDamage();
    _radius = CurrentBaseRadius();
    _penetrationPower = CurrentPenetrationPower();
    _countOfBullets = CurrentCountOfBullets();
    _pushPower = CurrentPushPower();
}

float ShootGun::CurrentBaseDamage() const { return ScaledByLevel(UpgradeType::AttackStrength); }
float ShootGun::CurrentBaseRadius() const { return ScaledByLevel(UpgradeType::SkillRadius); }
float ShootGun::CurrentPushPower() const { return ScaledByLevel(UpgradeType::PushPower); }
int ShootGun::CurrentPenetrationPower() const { return AddedByLevel(UpgradeType::PenetrationPower); }
int ShootGun::CurrentCountOfBullets() const { return AddedByLevel(UpgradeType::ProjectilesCount); }

bool ShootGun::ActivateSkill() {
    const engine::Vec3 position = transform().position();
    engine::Vec3 aim;
    // Without a factory or a nearby unit the aim falls back to a random point one unit away.
    if (Units::IPlayerTarget* target = _enemyFactory != nullptr ? _enemyFactory->CheckNearestUnit(position) : nullptr) {
        aim = target->Transform().position();
    } else {
        aim = position + UnitOrZero(engine::Random::Shared().InsideUnitSphere());
    }
    // Height is dropped before normalising, so the bullets fly level and a target above or below
    // does not shorten the direction. A target straight overhead gives a zero direction.
    SpawnPistolBullet(UnitOrZero({aim.x - position.x, 0.f, aim.z - position.z}));
    return true;
}

void ShootGun::SpawnPistolBullet(engine::Vec3 direction) {
    const int count = _countOfBullets;
    // Also covers the first activation, when the count is still 0, and keeps the division below
    // from dividing by zero.
    if (count <= 0) return;
    // The step divides by the count and not by the gaps, so the outermost bullets are one step
    // less than _angle apart. Five bullets over 50 give a step of 10 and span 40.
    const float step = _angle / static_cast<float>(count);
    const engine::Vec3 position = transform().position();
    const engine::Vec3 side = position + engine::kUp;
    // An odd count has a middle bullet straight along the direction and pairs at whole steps: five
    // bullets over 50 turn by 0, 10, -10, 20 and -20. A single bullet skips the loop.
    if (count % 2 == 1) {
        _bullet = &Spawn({position.x, BulletHeight, position.z}, direction);
        for (int i = 1; i <= (count - 1) / 2; ++i) {
            Spawn(side, TurnedAboutUp(direction, static_cast<float>(i) * step));
            Spawn(side, TurnedAboutUp(direction, -static_cast<float>(i) * step));
        }
        return;
    }
    for (int i = 0; i < count / 2; ++i) {
        // An even count has no middle bullet, so the pairs sit at half steps: four bullets over 40
        // turn by 5, -5, 15 and -15, which keeps neighbours one step apart.
        const float turn = (static_cast<float>(i) + 0.5f) * step;
        Spawn(side, TurnedAboutUp(direction, turn));
        Spawn(side, TurnedAboutUp(direction, -turn));
    }
}

Bullet& ShootGun::Spawn(engine::Vec3 position, engine::Vec3 direction) {
    // Both checks come before Instantiate, so a missing template or service throws without leaving
    // an object in the scene.
    if (!_bulletPrefab) throw std::logic_error("skill on \"" + object().name() + "\" has no _bulletPrefab");
    if (_parentService == nullptr) throw std::logic_error("a skill was used before injection");
    engine::InstantiateArgs args;
    args.position = position;
    args.rotation = engine::Identity();
    engine::SceneObject& instance = engine::Resources::Shared().Instantiate(*_bulletPrefab.value, args);
    Bullet* bullet = instance.GetComponent<Bullet>();
    if (bullet == nullptr) throw std::logic_error("bullet template \"" + _bulletPrefab.path + "\" carries no Bullet");
    // The range is the distance to the end point, so the direction has to be of unit length. The
    // last argument is a tenth of the range: a range of 20 passes 2.
    bullet->FlyOnTarget(_damage, position + direction * _radius, true, _penetrationPower, true, _pushPower,
                        *_parentService, _radius / 10.f);
    return *bullet;
}

void ShootGun::VisitFields(engine::FieldReader& fields) {
    Periodical::VisitFields(fields);
    fields("_bulletPrefab", _bulletPrefab)("_angle", _angle);
}

}  // namespace Skills::Active
