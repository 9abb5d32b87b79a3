// The shotgun: on every cooldown a fan of bullets from the hero toward the nearest enemy, or
// in a random direction when there is none.
#pragma once

#include "engine/Fields.h"
#include "engine/Handle.h"
#include "engine/Math.h"

#include "Scripts/Skills/Periodical.h"

namespace Infrastructure::Factories {
class EnemyFactory;
}
namespace Infrastructure::Services {
class ParentService;
}
namespace Skills {
class Bullet;
}

namespace Skills::Active {

class ShootGun : public Periodical {
public:
    using InjectBase = Periodical;

    // Height of the fan above the ground.
    static constexpr float BulletHeight = 1.f;

    void Construct(Infrastructure::Factories::EnemyFactory& enemyFactory,
                   Infrastructure::Services::ParentService& parentService);

    void Activate() override;
    // Always fires, with whatever values the skill holds.
    bool ActivateSkill() override;
    void InternalUpgrade() override {}
    void UpdateStats();

    // The whole fan along a horizontal unit direction (zero: every bullet ends where it starts).
    void SpawnPistolBullet(engine::Vec3 direction);

    float CurrentBaseDamage() const;
    float CurrentBaseRadius() const;
    float CurrentPushPower() const;
    int CurrentPenetrationPower() const;
    int CurrentCountOfBullets() const;

    float damage() const { return _damage; }
    float radius() const { return _radius; }
    float pushPower() const { return _pushPower; }
    int penetrationPower() const { return _penetrationPower; }
    int countOfBullets() const { return _countOfBullets; }
    float angle() const { return _angle; }

    void VisitFields(engine::FieldReader& fields) override;

private:
    Bullet& Spawn(engine::Vec3 position, engine::Vec3 direction);

    engine::TemplateRef _bulletPrefab;
    // The middle bullet of the last fan with an odd count.
    engine::Handle<Bullet> _bullet;
    float _angle = 0.f;
    float _damage = 0.f;
    float _radius = 0.f;
    float _pushPower = 0.f;
    int _penetrationPower = 0;
    int _countOfBullets = 0;
    Infrastructure::Factories::EnemyFactory* _enemyFactory = nullptr;
    Infrastructure::Services::ParentService* _parentService = nullptr;
};

}  // namespace Skills::Active
