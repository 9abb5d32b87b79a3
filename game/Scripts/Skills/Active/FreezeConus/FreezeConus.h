// The freezing arrows: one arrow per cooldown to the next direction of a fan around the hero,
// flying the skill radius and leaving a trail of freezing spheres.
#pragma once

#include <vector>

#include "engine/Fields.h"
#include "engine/Handle.h"
#include "engine/Math.h"

#include "Scripts/Skills/Periodical.h"

namespace Infrastructure::Services {
class ParentService;
}

namespace Skills::Active {

class FreezeConusArrow;

class FreezeConus : public Periodical {
public:
    using InjectBase = Periodical;

    // Above the skill's point the arrows start.
    static constexpr float ArrowHeight = 0.2f;

    void Construct(Infrastructure::Services::ParentService& parentService);

    void Activate() override;
    // False while the fan is empty (before the first statistics update).
    bool ActivateSkill() override;
    void InternalUpgrade() override {}
    void UpdateStats();
    void CalculateDirection();

    float damage() const { return _damage; }
    float radius() const { return _radius; }
    float stunDuration() const { return _stunDuration; }
    const std::vector<engine::Vec3>& directions() const { return _directions; }
    int directionsCount() const { return _directionsCount; }
    engine::Vec3 targetPos() const { return _targetPos; }
    FreezeConusArrow* arrow() const { return _arrow.get(); }

    void VisitFields(engine::FieldReader& fields) override;

private:
    engine::TemplateRef _arrowPrefab;
    int _directionsNumber = 8;
    std::vector<engine::Vec3> _directions;
    int _directionsCount = 0;
    float _damage = 0.f;
    float _radius = 0.f;
    float _stunDuration = 0.f;
    engine::Vec3 _targetPos{0.f};
    engine::Handle<FreezeConusArrow> _arrow;
    Infrastructure::Services::ParentService* _parentService = nullptr;
};

}  // namespace Skills::Active
