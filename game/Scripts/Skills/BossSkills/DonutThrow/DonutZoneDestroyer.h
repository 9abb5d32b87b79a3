// Where the boss's donut lands: shown as it is made; half a second after CreateDonut it throws
// a copy of the held donut at itself.
#pragma once

#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Routine.h"

namespace engine {
class Renderer;
class Transform;
}  // namespace engine
namespace Infrastructure::Services {
class ParentService;
}

class DonutZoneDestroyer : public engine::Component {
public:
    static constexpr float ThrowDelaySeconds = 0.5f;
    static constexpr float LandingHeight = 0.5f;

    void SetParameters(float damage, float radius, engine::Transform& startPoint, engine::Quat startRotation);
    void CreateDonut();
    void Construct(Infrastructure::Services::ParentService& parentService) { _parentService = &parentService; }

    void OnCreate() override;
    void VisitFields(engine::FieldReader& fields) override;

private:
    engine::Routine Throw();

    engine::TemplateRef _donutPrefab;
    engine::Handle<engine::Renderer> _zoneImage;
    Infrastructure::Services::ParentService* _parentService = nullptr;
    engine::Quat _startRotation{1, 0, 0, 0};
    engine::Handle<engine::Transform> _startPoint;
    float _damage = 0.f;
    float _radius = 0.f;
};
