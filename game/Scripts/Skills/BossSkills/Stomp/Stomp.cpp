/*
 * Opens the stomp's collider for a short window and hands bodies that enter it to
 * BossSkillHit::Deal. InitializeStomp has to be called after creation, because it stores the
 * damage that OnTriggerEnter reads and starts the routine that ends with the object's removal.
 */
#include "Scripts/Skills/BossSkills/Stomp/Stomp.h"

#include "engine/Fields.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "physics/Collider.h"

#include "Scripts/Skills/BossSkills/BossSkillHit.h"

namespace Skills::BossSkills::Stomp {

ENGINE_REGISTER_COMPONENT(Stomp, "Stomp");

void Stomp::VisitFields(engine::FieldReader& fields) {
    fields("_stompEffect", _stompEffect)("_collider", _collider);
}

void Stomp::InitializeStomp(float damage, float radius, float zoneDuration) {
    _damage = damage;
    _zoneDuration = zoneDuration;
    // The radius is applied as a scale factor on all three axes, so the reach in units also
    // depends on the size of the template's own collider.
    transform().SetLocalScale(engine::Vec3(radius));
    StartRoutine(StompDamage());
}

engine::Routine Stomp::StompDamage() {
    if (physics::Collider* collider = _collider.get()) collider->SetEnabled(true);
    if (engine::SceneObject* effect = _stompEffect.get()) effect->SetActive(true);
    co_await engine::WaitSeconds(HitSeconds);
    // The handle is looked up again because the collider may have gone during the wait.
    if (physics::Collider* collider = _collider.get()) collider->SetEnabled(false);
    engine::Destroy(object(), _zoneDuration);
}

void Stomp::OnTriggerEnter(engine::Component& other) {
    const physics::Collider* collider = _collider.get();
    if (collider != nullptr && collider->enabled()) BossSkillHit::Deal(other, _damage);
}

}  // namespace Skills::BossSkills::Stomp
