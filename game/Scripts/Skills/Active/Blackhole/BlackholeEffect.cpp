/*
 * Carries one creep along with a hole, then sets it down. SetParametres must come before
 * StartEffect, which stuns the creep and starts the damage. OnFrame pulls the body while the
 * sphere's StartMoving holds; once that drops, it clears _canPool, which also ends the damage
 * loop, and calls ReturnPosition. The finished return calls StopEffect.
 */
#include "Scripts/Skills/Active/Blackhole/BlackholeEffect.h"

#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/Transform.h"

#include "Scripts/Ecs/Helper/Extension.h"
#include "Scripts/Skills/Active/Blackhole/BlackholeSphere.h"

namespace Skills::Active {

ENGINE_REGISTER_COMPONENT(BlackholeEffect, "BlackholeEffect");

using Ecs::Helper::Extension;

void BlackholeEffect::VisitFields(engine::FieldReader& fields) { fields("_dotCooldown", _dotCooldown); }

void BlackholeEffect::SetParametres(float damage, engine::Transform& target, float speed, BlackholeSphere& sphere) {
    _damage = damage;
    _target = &target;
    _speed = speed;
    _sphere = &sphere;
}

void BlackholeEffect::StartEffect() {
    Extension::AddStunWithFx(Entity(), StunSeconds);
    engine::Random& random = engine::Random::Shared();
    // Drawn again until it isn't 0, because the spin multiplies by it and 0 would leave the body
    // unturned.
    int spin = 0;
    while (spin == 0) spin = random.Range(-1, 2);
    _direction = {0.f, static_cast<float>(spin), 0.f};
    // Needed before the routine starts, as Damage tests it ahead of its first tick.
    _canPool = true;
    StartRoutine(Damage());
}

engine::Routine BlackholeEffect::Damage() {
    // The first tick lands at once. At 10 damage and a _dotCooldown of 0.2 the creep loses 50 a
    // second.
    while (_canPool) {
        Extension::AddDamage(Entity(), _damage, true);
        co_await engine::WaitSeconds(_dotCooldown);
    }
}

void BlackholeEffect::OnFrame() {
    if (_ended) return;
    engine::Transform* body = EnemyTransform.get();
    if (body == nullptr) return;
    // A hole gone counts as one that stopped moving.
    const BlackholeSphere* sphere = _sphere.get();
    const engine::Transform* hole = _target.get();
    if (sphere != nullptr && hole != nullptr && sphere->StartMoving) {
        if (!_canPool) return;
        engine::Random& random = engine::Random::Shared();
        const engine::Vec3 offset{random.Range(-OffsetSide, OffsetSide), random.Range(OffsetLowest, OffsetHighest),
                                  random.Range(-OffsetSide, OffsetSide)};
        const float dt = engine::Time::Delta();
        // At a hole speed of 4 the body moves 4.8 units a second, so it can catch up with the
        // hole, and turns 1120 degrees. The offset, new each frame, keeps it trembling round the
        // centre.
        body->SetPosition(engine::MoveTowards(body->position(), hole->position() + offset, _speed * PullShare * dt));
        body->Rotate(_direction * (_speed * SpinShare * dt));
        return;
    }
    _canPool = false;
    ReturnPosition();
}

void BlackholeEffect::ReturnPosition() {
    // Once: started anew every frame, each return would replace the last before it moved.
    if (_returning) return;
    engine::Transform* body = EnemyTransform.get();
    if (body == nullptr) return;
    _returning = true;
    const float height = body->position().y;
    // From a height of 3 the way down takes 1.5 s.
    _heightTween = tween::MoveY(*body, 0.f, height * ReturnShare);
    engine::Handle<BlackholeEffect> self(this);
    _rotationTween = tween::Rotate(*body, {0.f, height, 0.f}, height * ReturnShare).OnComplete([self] {
        BlackholeEffect* effect = self.get();
        if (effect == nullptr) return;
        // Tells StopEffect that the return is complete, so it leaves the tweens alone.
        effect->_isStunRemoved = true;
        effect->StopEffect();
    });
}

void BlackholeEffect::StopEffect() {
    if (_ended) return;
    // Set ahead of EffectEnd, so a listener that calls back in changes nothing.
    _ended = true;
    _canPool = false;
    // Replaced by another hole's pull: that one moves the body now.
    if (!_isStunRemoved) {
        _heightTween.Kill();
        _rotationTween.Kill();
    }
    EffectEnd.Invoke();
}

}  // namespace Skills::Active
