/*
 * Runs a star from its fall to its removal. DropStarfall stores the damage, radius and mark and
 * starts the fall; landing calls Explode, which opens the burst and starts the Burst routine that
 * times its end. Damage is dealt from OnTriggerEnter, so it depends on the collider being on.
 */
#include "Scripts/Skills/BossSkills/Starfall/Starfall.h"

#include "engine/Fields.h"
#include "engine/Renderer.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "physics/Collider.h"
#include "tween/Tween.h"

#include "Scripts/Enemy/EntityHolder.h"
#include "Scripts/Skills/BossSkills/BossSkillHit.h"
#include "Scripts/Skills/BossSkills/Landing.h"
#include "Scripts/Skills/BossSkills/Starfall/StarfallZoneDestroyer.h"

namespace Skills::BossSkills::Starfall {

ENGINE_REGISTER_COMPONENT(Starfall, "Starfall");

void Starfall::VisitFields(engine::FieldReader& fields) {
    fields("_grenadeFilling", _grenadeFilling)("_renderer", _renderer)("_collider", _collider);
}

void Starfall::DropStarfall(float damage, float radius, StarfallZoneDestroyer& starfallZone) {
    _damage = damage;
    _radius = radius;
    _starfallZoneDestroyer = engine::Handle<StarfallZoneDestroyer>(&starfallZone);
    transform().SetLocalScale(engine::Vec3(1.f));
    if (engine::Renderer* look = _renderer.get()) look->SetEnabled(true);
    // With the collider off, the star hurts nobody while it falls.
    if (physics::Collider* collider = _collider.get()) collider->SetEnabled(false);
    if (engine::SceneObject* filling = _grenadeFilling.get()) filling->SetActive(false);
    // The star may be destroyed during the fall, so the callback checks a handle before it calls
    // Explode.
    const engine::Handle<Starfall> self(this);
    // The fall ends at height 0 and, with InQuart, starts slowly and speeds up toward the ground.
    tween::MoveY(transform(), 0.f, FallSeconds).SetEase(tween::Ease::InQuart).OnComplete([self] {
        if (Starfall* star = self.get()) star->Explode();
    });
}

void Starfall::Explode() {
    // The mark may already be gone by now; null is passed in that case.
    StarfallZoneDestroyer* zone = _starfallZoneDestroyer.get();
    Landing::Open(zone != nullptr ? &zone->object() : nullptr, _renderer.get(), _collider.get(),
                  _grenadeFilling.get(), transform(), _radius);
    StartRoutine(Burst());
}

engine::Routine Starfall::Burst() {
    co_await engine::WaitSeconds(HitSeconds);
    // The collider goes off 0.7 s after landing, but the object stays another second, so the burst
    // remains without hurting newcomers and is removed 1.7 s after landing.
    if (physics::Collider* collider = _collider.get()) collider->SetEnabled(false);
    engine::Destroy(object(), LingerSeconds);
}

void Starfall::DealDamage() {
    if (const Enemy::EntityHolder* holder = _entityHolder.get()) BossSkillHit::Deal(*holder, _damage);
}

void Starfall::OnTriggerEnter(engine::Component& other) {
    Enemy::EntityHolder* holder = BossSkillHit::HolderOf(other);
    if (holder == nullptr) return;
    // DealDamage works on the stored holder, so it must be set first; a later body replaces it.
    _entityHolder = engine::Handle<Enemy::EntityHolder>(holder);
    DealDamage();
}

}  // namespace Skills::BossSkills::Starfall
