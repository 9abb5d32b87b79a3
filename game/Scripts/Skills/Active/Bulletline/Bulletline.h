// The bullet line: every cooldown a line of bullets one after another, each toward the nearest
// enemy within the skill radius or else in a random direction, flying the skill radius.
#pragma once

#include "engine/Fields.h"
#include "engine/Handle.h"
#include "engine/Math.h"

#include "Scripts/Skills/BurstPeriodical.h"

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

class Bulletline : public BurstPeriodical {
public:
    using InjectBase = BurstPeriodical;

    static constexpr float BulletHeight = 1.f;

    void Construct(Infrastructure::Factories::EnemyFactory& enemyFactory,
                   Infrastructure::Services::ParentService& parentService);

    void Activate() override;
    void InternalUpgrade() override {}
    void UpdateStats();

    float CurrentBaseDamage() const { return ScaledByLevel(UpgradeType::AttackStrength); }
    float CurrentBaseRadius() const { return ScaledByLevel(UpgradeType::SkillRadius); }
    float CurrentShootDelay() const { return ScaledByLevel(UpgradeType::AttackDelay); }
    float CurrentColdown() const;
    int CurrentProjectiles() const { return AddedByLevel(UpgradeType::ProjectilesCount); }

    float damage() const { return _damage; }
    float radius() const { return _radius; }
    float shootDelay() const { return _shootDelay; }
    int countOfBullets() const { return _countOfBullets; }
    Bullet* bullet() const { return _bullet.get(); }

    void VisitFields(engine::FieldReader& fields) override;

protected:
    int BurstCount() const override { return _countOfBullets; }
    float BurstDelay() const override { return _shootDelay; }
    void FireShot() override;

private:
    engine::TemplateRef _bulletPrefab;
    engine::Handle<Bullet> _bullet;
    bool _isPenetrate = false;
    int _penetrationPower = 0;
    float _damage = 0.f;
    float _radius = 0.f;
    float _shootDelay = 0.f;
    int _countOfBullets = 0;
    Infrastructure::Factories::EnemyFactory* _enemyFactory = nullptr;
    // Handed to the bullets, which keep it and read nothing of it.
    Infrastructure::Services::ParentService* _parentService = nullptr;
};

}  // namespace Skills::Active
