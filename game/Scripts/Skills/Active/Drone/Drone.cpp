/*
 * Keeps one hovering body for the skill and launches missiles from it. Activate makes the body and
 * registers the recomputes; UpdateStats then fills the count and delay that the base class reads
 * through BurstCount and BurstDelay. FireShot makes one missile per call and hands it its damage,
 * ground target and blast radius, after which the missile steers itself.
 */
#include "Scripts/Skills/Active/Drone/Drone.h"

#include "di/InjectorRegistry.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"

#include "Scripts/Infrastructure/Services/ParentService/ParentService.h"
#include "Scripts/Infrastructure/Services/Player/PlayerStatsService.h"
#include "Scripts/Infrastructure/Services/Skills/SkillHolderService.h"
#include "Scripts/Skills/Active/Drone/DroneBullet.h"
#include "Scripts/Skills/Active/Drone/DroneFollower.h"
#include "Scripts/Skills/SkillPlaces.h"
#include "Scripts/Skills/FromTemplate.h"

namespace Skills::Active {

ENGINE_REGISTER_COMPONENT(Drone, "Drone");
[[maybe_unused]] static const bool kInjectable = di::RegisterInjectable<Drone>();

void Drone::Construct(Infrastructure::Services::ParentService& parentService) { _parentService = &parentService; }

void Drone::Activate() {
    // A second activation keeps the living body and makes a new one only if the handle no longer
    // resolves.
    if (!_drone) {
        const engine::Vec3 position = transform().position();
        engine::InstantiateArgs args;
        args.parent = &ProjectilesContainer(_parentService);
        // The height replaces the owner's y: an owner at (2, 1, 5) gets its drone at (2, 4, 5).
        args.position = engine::Vec3(position.x, DroneHeight, position.z);
        args.rotation = engine::Identity();
        DroneFollower& drone = FromTemplate<DroneFollower>(_dronePrefab, args);
        drone.SetTransformToMove(transform());
        _drone = &drone;
    }
    // The activation's burst has the template's count (none): the first missiles come one
    // cooldown later.
    BurstPeriodical::Activate();
    RecomputeOnLevel([this] { UpdateStats(); });
    RecomputeOnCurrentFloat(UpgradeType::AttackStrength, [this] { UpdateStats(); });
    RecomputeOnUpgradableInt(UpgradeType::ProjectilesCount, [this] { _countOfBullets = CurrentCountOfBullets(); });
}

void Drone::UpdateStats() {
    _damage = CurrentBaseDamage();
    _explosionRadius = CurrentExplosionRadius();
    _countOfBullets = CurrentCountOfBullets();
    _attackDelay = CurrentAttackDelay();
}

void Drone::FireShot() {
    const engine::Vec3 position = transform().position();
    const engine::Vec3 scatter = engine::Random::Shared().InsideUnitSphere();
    const DroneFollower* drone = _drone.get();
    engine::InstantiateArgs args;
    // Without a body the shot starts DroneHeight above the owner, so the burst still fires.
    args.position = drone != nullptr ? drone->transform().position() : position + engine::Vec3(0.f, DroneHeight, 0.f);
    args.rotation = engine::Identity();
    DroneBullet& bullet = FromTemplate<DroneBullet>(_bulletPrefab, args);
    _bullet = &bullet;
    const engine::Vec3 start = bullet.transform().position();
    // Only x and z of the scatter count: (0.5, 0.7, -0.4) puts the target 1.5 and -1.2 from the
    // owner, at y = 0.
    bullet.SetMissileParameters(
        _damage, {position.x + TargetScatter * scatter.x, 0.f, position.z + TargetScatter * scatter.z},
        _explosionRadius, start);
    bullet.SetOwner(*this);
    // Sides alternate along the world's x axis, whatever way the owner faces; the flag starts
    // false, so the first missile leaves to the left.
    bullet.transform().LookAt(start + (_isRightMove ? engine::kRight : -engine::kRight));
    _isRightMove = !_isRightMove;
}

void Drone::VisitFields(engine::FieldReader& fields) {
    BurstPeriodical::VisitFields(fields);
    fields("_dronePrefab", _dronePrefab)("_bulletPrefab", _bulletPrefab)("_explosionRadius", _explosionRadius);
}

}  // namespace Skills::Active
