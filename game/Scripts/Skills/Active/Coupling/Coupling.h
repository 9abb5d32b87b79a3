// The coupling: every cooldown, with an enemy within reach, a bouncing explosive thrown at the
// nearest one; it explodes where it lands and hops on, away from the thrower, exploding again.
#pragma once

#include "engine/Fields.h"
#include "engine/Handle.h"

#include "Scripts/Skills/NearestEnemy.h"
#include "Scripts/Skills/Periodical.h"

namespace Infrastructure::Factories {
class EnemyFactory;
}
namespace Infrastructure::Services {
class ParentService;
}

namespace Skills::Active {

class CouplingSphere;

class Coupling : public Periodical {
public:
    using InjectBase = Periodical;

    // An enemy farther than this is not thrown at.
    static constexpr float ThrowReach = 12.f;

    // The enemy factory answers for a coupling carried by anything but the hero.
    void Construct(Infrastructure::Services::ParentService& parentService,
                   Infrastructure::Factories::EnemyFactory& enemyFactory);

    void Activate() override;
    // False with no enemy within reach: the cooldown waits.
    bool ActivateSkill() override;
    void InternalUpgrade() override {}
    void UpdateStats();

    float damage() const { return _damage; }
    float radius() const { return _radius; }
    float stunDuration() const { return _stunDuration; }
    int jumps() const { return _jumps; }
    CouplingSphere* sphere() const { return _sphere.get(); }

    void VisitFields(engine::FieldReader& fields) override;

private:
    engine::TemplateRef _couplingPrefab;
    engine::Handle<CouplingSphere> _sphere;
    NearestEnemy _nearestEnemy;
    float _damage = 0.f;
    float _radius = 0.f;
    float _stunDuration = 0.f;
    int _jumps = 0;
    Infrastructure::Services::ParentService* _parentService = nullptr;
    Infrastructure::Factories::EnemyFactory* _enemyFactory = nullptr;
};

}  // namespace Skills::Active
