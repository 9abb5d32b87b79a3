// A periodical skill that aims at the nearest enemy and puts what it fires in the projectiles
// container, where it stays when the hero moves on.
#pragma once

#include "Scripts/Skills/NearestEnemy.h"
#include "Scripts/Skills/StatPeriodical.h"

namespace Infrastructure::Factories {
class EnemyFactory;
}
namespace Infrastructure::Services {
class ParentService;
}
namespace engine {
struct InstantiateArgs;
}

namespace Skills {

class AimingSkill : public StatPeriodical {
public:
    using InjectBase = StatPeriodical;

    void Construct(Infrastructure::Services::ParentService& parentService,
                   Infrastructure::Factories::EnemyFactory& enemyFactory);

protected:
    void BeforeFirstAttempt() override { _nearestEnemy.Find(*this, _enemyFactory); }
    // None while no enemy exists.
    Units::IPlayerTarget* NearestTarget() const;
    // Where what the skill fires starts: 1 above the skill, unrotated, in the projectiles container.
    engine::InstantiateArgs AboveSkill() const;

    Infrastructure::Services::ParentService* _parentService = nullptr;
    Infrastructure::Factories::EnemyFactory* _enemyFactory = nullptr;

private:
    NearestEnemy _nearestEnemy;
};

}  // namespace Skills
