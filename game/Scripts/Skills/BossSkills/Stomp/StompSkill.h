// The boss shows a spinning ring around itself and stomps when its warning time is up, hurting
// everything within the stomp's size.
#pragma once

#include "engine/Fields.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "Scripts/Skills/BossSkills/BossSkillBehaviour.h"

namespace engine {
class Renderer;
}

namespace Skills::BossSkills::Stomp {

class StompSkill : public BossSkillBehaviour {
public:
    static constexpr float RingDegreesPerStep = 3.f;

    engine::Routine Activate() override;

    void OnCreate() override;
    void OnPhysicsStep() override;
    void VisitFields(engine::FieldReader& fields) override;

private:
    engine::TemplateRef _stompPrefab;
    float _duration = 1.f;
    float _radius = 6.f;
    engine::Handle<engine::Renderer> _zoneImage;
    engine::Quat _startRotation{1, 0, 0, 0};
    float _angle = 0.f;
};

}  // namespace Skills::BossSkills::Stomp
