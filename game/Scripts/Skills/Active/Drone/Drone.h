// The drone: a drone hovering near its owner fires a burst of missiles every cooldown; each
// missile flies off sideways, turns toward a ground point near the owner and explodes there.
#pragma once

#include "engine/Fields.h"
#include "engine/Handle.h"

#include "Scripts/Skills/BurstPeriodical.h"

namespace Infrastructure::Services {
class ParentService;
}

namespace Skills::Active {

class DroneBullet;
class DroneFollower;

class Drone : public BurstPeriodical {
public:
    using InjectBase = BurstPeriodical;

    static constexpr float DroneHeight = 4.f;
    // Missiles land this far from the owner at most.
    static constexpr float TargetScatter = 3.f;

    void Construct(Infrastructure::Services::ParentService& parentService);

    void Activate() override;
    void InternalUpgrade() override {}
    void UpdateStats();

    float CurrentBaseDamage() const { return ScaledByLevel(UpgradeType::AttackStrength); }
    float CurrentExplosionRadius() const { return ScaledByLevel(UpgradeType::AttackRange); }
    float CurrentAttackDelay() const { return ScaledByLevel(UpgradeType::AttackDelay); }
    int CurrentCountOfBullets() const { return AddedByLevel(UpgradeType::ProjectilesCount); }

    float damage() const { return _damage; }
    float explosionRadius() const { return _explosionRadius; }
    float attackDelay() const { return _attackDelay; }
    int countOfBullets() const { return _countOfBullets; }
    bool isRightMove() const { return _isRightMove; }
    DroneFollower* drone() const { return _drone.get(); }
    DroneBullet* bullet() const { return _bullet.get(); }

    void VisitFields(engine::FieldReader& fields) override;

protected:
    int BurstCount() const override { return _countOfBullets; }
    float BurstDelay() const override { return _attackDelay; }
    void FireShot() override;

private:
    engine::TemplateRef _dronePrefab;
    engine::TemplateRef _bulletPrefab;
    engine::Handle<DroneFollower> _drone;
    engine::Handle<DroneBullet> _bullet;
    float _damage = 0.f;
    float _explosionRadius = 2.f;
    float _attackDelay = 0.f;
    int _countOfBullets = 0;
    bool _isRightMove = false;
    Infrastructure::Services::ParentService* _parentService = nullptr;
};

}  // namespace Skills::Active
