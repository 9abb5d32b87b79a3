// The emitter of the chase shots: one every 0.1 s at world headings 0°, 20°, 40°..., whichever
// way the boss faces; it goes after the last.
#pragma once

#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Handle.h"
#include "engine/Routine.h"

namespace engine {
class Transform;
}
namespace Infrastructure::Services {
class ParentService;
}

namespace Skills::BossSkills::Chase {

class ChaseZoneDestroyer : public engine::Component {
public:
    static constexpr float StepDegrees = 20.f;
    static constexpr float GapSeconds = 0.1f;
    static constexpr float EmitHeight = 0.5f;

    void SetParameters(float damage, int projectiles, engine::Transform& emittingPoint);
    void Construct(Infrastructure::Services::ParentService& parentService) { _parentService = &parentService; }

    void VisitFields(engine::FieldReader& fields) override;

private:
    engine::Routine Emit();

    engine::TemplateRef _chasePrefab;
    float _damage = 0.f;
    int _projectiles = 0;
    float _angle = 0.f;
    engine::Handle<engine::Transform> _emitPoint;
    Infrastructure::Services::ParentService* _parentService = nullptr;
};

}  // namespace Skills::BossSkills::Chase
