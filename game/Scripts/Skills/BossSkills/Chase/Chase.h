// A chase shot: it flies straight on at 10 units a second and ends on the first body it hurts;
// one that hurts nobody ends after its longest flight.
#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"

namespace Enemy {
class EntityHolder;
}

namespace Skills::BossSkills::Chase {

class Chase : public engine::Component {
public:
    static constexpr float Speed = 10.f;
    // Strays would fly on for ever.
    static constexpr float LongestFlightSeconds = 10.f;

    void SetParameters(float damage) { _damage = damage; }
    void DealDamage();

    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnTriggerEnter(engine::Component& other) override;

private:
    float _damage = 0.f;
    bool _spent = false;  // its end waits for the frame's end; one hit is all it has
    engine::Handle<Enemy::EntityHolder> _damageable;
};

}  // namespace Skills::BossSkills::Chase
