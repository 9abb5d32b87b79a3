// The boomerangs: on every cooldown a set thrown one after another to points evenly spaced on a
// circle round the hero; a new set waits until the last boomerang of the previous one is back.
#pragma once

#include <vector>

#include "engine/Fields.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Routine.h"

#include "Scripts/Skills/Periodical.h"

namespace engine {
class Transform;
}
namespace Infrastructure::Services {
class ParentService;
}

namespace Skills::Active {

class BoomerangStick;

class Boomerangs : public Periodical {
public:
    using InjectBase = Periodical;

    // Boomerangs fly this high above the skill.
    static constexpr float ThrowHeight = 0.8f;
    // The circle's first point is turned by this many radians (about 81.1 degrees from +x).
    static constexpr float AngleOffsetRadians = -30.f;

    void Construct(Infrastructure::Services::ParentService& parentService);

    void Activate() override;
    // Starts a set unless the last boomerang thrown is still out.
    bool ActivateSkill() override;
    void InternalUpgrade() override {}
    void UpdateStats();

    // `amount` points on a circle of `radius`, as offsets from the thrower.
    void AddTargets(int amount, float radius);

    float damage() const { return _damage; }
    float speed() const { return _speed; }
    float range() const { return _range; }
    float attackDelay() const { return _attackDelay; }
    int amount() const { return _amount; }
    int hitCount() const { return _hitCount; }
    const std::vector<engine::Vec3>& targets() const { return _targets; }
    BoomerangStick* boomerangStick() const { return _boomerangStick.get(); }

    void VisitFields(engine::FieldReader& fields) override;

private:
    engine::Routine ThrowBoomerangs();
    engine::Transform& PlayerTransform();

    engine::TemplateRef _boomerangPrefab;
    engine::Handle<BoomerangStick> _boomerangStick;
    int _baseAmount = 0;
    std::vector<engine::Vec3> _targets;
    float _damage = 0.f;
    float _speed = 0.f;
    float _range = 0.f;
    float _attackDelay = 0.f;
    int _amount = 0;
    int _hitCount = 0;
    Infrastructure::Services::ParentService* _parentService = nullptr;
};

}  // namespace Skills::Active
