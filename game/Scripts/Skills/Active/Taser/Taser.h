// The chain lightning: on every cooldown, while an enemy exists, one spark from the hero that
// strikes from enemy to enemy.
#pragma once

#include "engine/Fields.h"
#include "engine/Handle.h"

#include "Scripts/Skills/Periodical.h"

namespace Infrastructure::Factories {
class EnemyFactory;
}
namespace Infrastructure::Services {
class ParentService;
}
namespace Units {
class AttackTarget;
class IPlayerTarget;
}  // namespace Units

namespace Skills::Active {

class TaserStrike;

class Taser : public Periodical {
public:
    using InjectBase = Periodical;

    void Construct(Infrastructure::Services::ParentService& parentService,
                   Infrastructure::Factories::EnemyFactory& enemyFactory);

    void Activate() override;
    // False while no enemy exists.
    bool ActivateSkill() override;
    void InternalUpgrade() override {}
    void UpdateStats();

    float CurrentBaseDamage() const { return ScaledByLevel(UpgradeType::AttackStrength); }
    float CurrentBaseRadius() const { return ScaledByLevel(UpgradeType::SkillRadius); }
    float CurrentBaseStunDuration() const { return ScaledByLevel(UpgradeType::StunDuration); }
    int CurrentBaseProjectiles() const { return AddedByLevel(UpgradeType::ProjectilesCount); }

    float damage() const { return _damage; }
    float radius() const { return _radius; }
    float stunDuration() const { return _stunDuration; }
    int strikesNumber() const { return _strikesNumber; }
    TaserStrike* strike() const { return _strike.get(); }

    void VisitFields(engine::FieldReader& fields) override;

private:
    engine::TemplateRef _taserStrikePrefab;
    engine::Handle<Units::AttackTarget> _attackTarget;
    engine::Handle<TaserStrike> _strike;
    float _damage = 0.f;
    float _radius = 0.f;
    float _stunDuration = 0.f;
    int _strikesNumber = 0;
    Infrastructure::Services::ParentService* _parentService = nullptr;
    Infrastructure::Factories::EnemyFactory* _enemyFactory = nullptr;
};

}  // namespace Skills::Active
