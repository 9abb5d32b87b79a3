// The pull of a black hole on one creep: a long stun, the body lifted and spun round the hole
// while it drifts, damage over time meanwhile, and the body set back on the ground after.
#pragma once

#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "tween/Tween.h"

#include "Scripts/Skills/Effect.h"

namespace engine {
class Transform;
}

namespace Skills::Active {

class BlackholeSphere;

class BlackholeEffect : public Skills::Effect {
public:
    static constexpr float StunSeconds = 6.f;
    static constexpr float PullShare = 1.2f;
    // Degrees a second per unit of the hole's speed.
    static constexpr float SpinShare = 280.f;
    static constexpr float OffsetSide = 0.8f;
    static constexpr float OffsetLowest = 0.2f;
    static constexpr float OffsetHighest = 0.8f;
    // Seconds of the way back to the ground per unit of height.
    static constexpr float ReturnShare = 0.5f;

    void SetParametres(float damage, engine::Transform& target, float speed, BlackholeSphere& sphere);
    void StartEffect() override;
    void StopEffect() override;
    void ReturnPosition();

    float damage() const { return _damage; }
    engine::Vec3 direction() const { return _direction; }
    bool pulling() const { return _canPool; }
    bool stunRemoved() const { return _isStunRemoved; }

    void OnFrame() override;
    void VisitFields(engine::FieldReader& fields) override;

private:
    engine::Routine Damage();

    float _dotCooldown = 0.2f;
    float _speed = 0.f;
    float _damage = 0.f;
    engine::Handle<engine::Transform> _target;
    engine::Handle<BlackholeSphere> _sphere;
    bool _canPool = false;
    engine::Vec3 _direction{0.f};
    bool _isStunRemoved = false;
    bool _returning = false;
    bool _ended = false;
    tween::Tween _heightTween;
    tween::Tween _rotationTween;
};

}  // namespace Skills::Active
