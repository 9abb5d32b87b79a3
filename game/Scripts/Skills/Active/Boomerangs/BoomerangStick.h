// One boomerang: it flies straight to its point, damaging what it touches, turns back there or
// once it has hit enough enemies, and flies back to its thrower, damaging on the way too.
#pragma once

#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Routine.h"

namespace engine {
class Transform;
}

namespace Skills::Active {

class BoomerangStick : public engine::Component {
public:
    // Units a second per point of speed.
    static constexpr float SpeedScale = 20.f;
    static constexpr float ArriveDistance = 0.2f;
    // Back once this near its thrower on the ground plane.
    static constexpr float CatchDistance = 0.5f;

    void ThrowBoomerang(float damage, float speed, float range, engine::Vec3 target, engine::Transform& player,
                        int hitCount);

    bool returning() const { return _returning; }
    int hitCount() const { return _hitCount; }
    float damage() const { return _damage; }
    float range() const { return _range; }
    engine::Vec3 target() const { return _target; }

    void OnTriggerEnter(engine::Component& other) override;
    void VisitFields(engine::FieldReader& fields) override;

private:
    engine::Routine MoveToTarget();
    engine::Routine MoveToPlayer();
    void StartMoveToPlayer();

    float _speed = 1.f;
    float _damage = 0.f;
    float _range = 0.f;
    engine::Handle<engine::Transform> _player;
    engine::Vec3 _target{0.f};
    int _hitCount = 2;
    bool _returning = false;
};

}  // namespace Skills::Active
