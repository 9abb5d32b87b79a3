// A boss's stomp: sized by the skill, it hurts every body inside it once during 0.4 s and goes
// its duration after its window closes.
#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Routine.h"

namespace engine {
class SceneObject;
}
namespace physics {
class Collider;
}

namespace Skills::BossSkills::Stomp {

class Stomp : public engine::Component {
public:
    static constexpr float HitSeconds = 0.4f;

    void InitializeStomp(float damage, float radius, float zoneDuration);
    engine::Routine StompDamage();

    void OnTriggerEnter(engine::Component& other) override;
    void VisitFields(engine::FieldReader& fields) override;

private:
    engine::Handle<engine::SceneObject> _stompEffect;
    engine::Handle<physics::Collider> _collider;
    float _damage = 0.f;
    float _zoneDuration = 0.f;
};

}  // namespace Skills::BossSkills::Stomp
