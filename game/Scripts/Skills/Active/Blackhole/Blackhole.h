// The black holes: a volley spread over one cooldown, each hole drifting toward the nearest
// enemy on the ground, pulling in the creeps it touches and exploding when its time is over.
#pragma once

#include "engine/Fields.h"
#include "engine/Handle.h"
#include "engine/Routine.h"

#include "Scripts/Skills/Periodical.h"

namespace Infrastructure::Factories {
class EnemyFactory;
}
namespace Infrastructure::Services {
class ParentService;
}

namespace Skills::Active {

class BlackholeSphere;

class Blackhole : public Periodical {
public:
    using InjectBase = Periodical;

    // A hole's scale is this many times the skill radius.
    static constexpr float RadiusScale = 20.f;

    void Construct(Infrastructure::Factories::EnemyFactory& enemyFactory,
                   Infrastructure::Services::ParentService& parentService);

    void Activate() override;
    // Starts a volley unless one is running.
    bool ActivateSkill() override;
    void InternalUpgrade() override {}
    void UpdateStats();
    void LaunchHole();

    float damage() const { return _damage; }
    float dotDamage() const { return _dotDamage; }
    float radius() const { return _radius; }
    float duration() const { return _duration; }
    float cooldown() const { return _cooldown; }
    int amount() const { return _amount; }
    bool volleyRunning() const { return _startHoles; }
    BlackholeSphere* sphere() const { return _sphere.get(); }

    void VisitFields(engine::FieldReader& fields) override;

private:
    engine::Routine CheckHolesAmount();

    engine::TemplateRef _holePrefab;
    engine::Handle<BlackholeSphere> _sphere;
    bool _randomDirection = false;
    float _damage = 0.f;
    float _dotDamage = 0.f;
    float _radius = 0.f;
    float _duration = 0.f;
    float _cooldown = 0.f;
    int _amount = 0;
    bool _startHoles = false;
    Infrastructure::Factories::EnemyFactory* _enemyFactory = nullptr;
    Infrastructure::Services::ParentService* _parentService = nullptr;
};

}  // namespace Skills::Active
