/*
 * Flies a shot in a straight line from the moment its object is switched on. OnEnable resets age
 * and heading, so the same object can be launched again, and OnFrame moves it. A solid hit and a
 * spent lifetime both go through End, which switches the object off instead of destroying it.
 */
#include "Scripts/Projectilles/EffectProjectile.h"

#include "engine/Fields.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "physics/Collider.h"

namespace Projectilles {

ENGINE_REGISTER_COMPONENT(EffectProjectile, "EffectProjectile");

void EffectProjectile::VisitFields(engine::FieldReader& fields) {
    fields("_speed", _speed)("_lifetime", _lifetime);
    if (_speed <= 0) fields.Fail("_speed", "must be above 0");
    if (_lifetime <= 0) fields.Fail("_lifetime", "must be above 0");
}

void EffectProjectile::OnEnable() {
    _age = 0;
    _inFlight = true;
    _direction = transform().forward();
    if (const engine::SceneObject* target = Target.get()) {
        const engine::Vec3 offset = target->transform().position() - transform().position();
        const float length = glm::length(offset);
        // Almost on top of the target there is no usable heading, so the shot keeps its own
        // forward and avoids dividing by zero.
        if (length > 0.00001f) _direction = offset / length;
    }
    transform().LookAt(transform().position() + _direction);
}

void EffectProjectile::OnFrame() {
    if (!_inFlight) return;
    const float dt = engine::Time::Delta();
    transform().SetPosition(transform().position() + _direction * (_speed * dt));
    _age += dt;
    // With the default speed and lifetime a miss ends after about 30 metres.
    if (_age >= _lifetime) End();
}

void EffectProjectile::OnTriggerEnter(engine::Component& other) {
    // Contacts reported after the shot has ended are ignored, so OnCollision runs at most once per
    // launch.
    if (!_inFlight) return;
    // Pick-ups, skill spheres and other shots are passed through.
    if (const auto* collider = dynamic_cast<const physics::Collider*>(&other); collider && collider->isTrigger()) return;
    End();
    if (OnCollision) OnCollision(other.transform());
}

void EffectProjectile::End() {
    _inFlight = false;
    object().SetActive(false);
}

}  // namespace Projectilles
