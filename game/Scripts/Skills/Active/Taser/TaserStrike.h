// A lightning spark: it flies to its target, strikes it (damage, a splash, a stun on creeps) and
// jumps on to the nearest other enemy until its strikes are used up or no enemy is near.
#pragma once

#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Handle.h"

namespace engine {
class ParticleSystem;
}
namespace Enemy {
class EnemyHealth;
}
namespace Infrastructure::Factories {
class EnemyFactory;
}
namespace Units {
class IPlayerTarget;
}

namespace Skills::Active {

class TaserStrike : public engine::Component {
public:
    static constexpr float HitDistance = 0.4f;
    // A target this far ahead is given up for another.
    static constexpr float GiveUpDistance = 8.f;
    static constexpr float EndDelaySeconds = 1.f;
    static constexpr float SplashShare = 0.5f;
    // A spark that keeps re-targeting without a hit, or lives this long, ends: two enemies
    // standing just out of reach would otherwise keep it alive for ever.
    static constexpr int MaxRetargetsWithoutHit = 3;
    static constexpr float MaxLifeSeconds = 5.f;

    void Strike(float damage, int strikeNumber, float radius, float stunDuration, Units::IPlayerTarget& firstTarget,
                Infrastructure::Factories::EnemyFactory& enemyFactory);
    void StrikeAgain();

    int strikeNumber() const { return _strikeNumber; }
    bool ending() const { return _ending; }
    Enemy::EnemyHealth* currentTarget() const { return _currentTarget.get(); }

    void OnFrame() override;
    void VisitFields(engine::FieldReader& fields) override;

private:
    void Hit(Enemy::EnemyHealth& target);
    void SpawnTaserSphere(Enemy::EnemyHealth& target);
    void SetTarget(Units::IPlayerTarget* target);
    void End();

    float _speed = 4.f;
    float _strikeRadius = 12.f;
    engine::TemplateRef _taserSpherePrefab;
    engine::Handle<engine::ParticleSystem> _effect;
    // The enemy flown to and the one struck last, by their health.
    engine::Handle<Enemy::EnemyHealth> _currentTarget;
    Units::IPlayerTarget* _currentUnit = nullptr;
    engine::Handle<Enemy::EnemyHealth> _prevTarget;
    float _damage = 0.f;
    float _radius = 0.f;
    float _stunDuration = 0.f;
    int _strikeNumber = 0;
    float _distance = 999.f;
    float _age = 0.f;
    int _retargetsWithoutHit = 0;
    bool _ending = false;
    Infrastructure::Factories::EnemyFactory* _enemyFactory = nullptr;
};

}  // namespace Skills::Active
