/*
 * Flies a pellet to a fixed point with a tween and removes it on arrival. FlyOnTarget stores the
 * damage that OnTriggerEnter deals, and a hit does not end the flight.
 */
#include "Scripts/Skills/BossSkills/ShotGun/ShotGun.h"

#include "engine/Fields.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "tween/Tween.h"

#include "Scripts/Skills/BossSkills/BossSkillHit.h"

namespace Skills::BossSkills::ShotGun {

ENGINE_REGISTER_COMPONENT(ShotGun, "ShotGun");

void ShotGun::VisitFields(engine::FieldReader& fields) {
    fields("_curve", _curve)("_speedPerUnit", _speedPerUnit);
    // Written as a negated comparison so that NaN fails too.
    if (!(_speedPerUnit > 0.f)) fields.Fail("_speedPerUnit", "must be above 0");
}

void ShotGun::FlyOnTarget(float damage, engine::Vec3 point) {
    _damage = damage;
    // _speedPerUnit is seconds per unit, so a larger value is slower: 30 units at 0.05 take 1.5 s.
    const float seconds = glm::distance(transform().position(), point) * _speedPerUnit;
    tween::Tween flight = tween::Move(transform(), point, seconds);
    if (!_curve.empty()) flight.SetEase(_curve);
    engine::SceneObject* self = &object();
    // The callback holds a handle, not a pointer, because the pellet may be gone before the flight
    // completes.
    const engine::Handle<engine::SceneObject> pellet(self);
    flight.OnComplete([pellet] {
        if (engine::SceneObject* p = pellet.get()) engine::Destroy(*p);
    });
}

void ShotGun::OnTriggerEnter(engine::Component& other) { BossSkillHit::Deal(other, _damage); }

}  // namespace Skills::BossSkills::ShotGun
