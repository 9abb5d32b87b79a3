/*
 * Takes a puddle from its fall to its timed end. DropPoisonPuddle stores the values and starts the
 * fall, whose end calls PoisonPuddleExplode to open the puddle, start the damage loop and set its
 * removal. The trigger methods set and clear _damageable, which the loop reads to know whom to
 * hurt.
 */
#include "Scripts/Skills/BossSkills/PoisonPuddle/PoisonPuddle.h"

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
#include "Scripts/Skills/BossSkills/PoisonPuddle/PoisonPuddleZoneDestroyer.h"

namespace Skills::BossSkills::PoisonPuddle {

ENGINE_REGISTER_COMPONENT(PoisonPuddle, "PoisonPuddle");

void PoisonPuddle::VisitFields(engine::FieldReader& fields) {
    fields("_dotDelay", _dotDelay)("_poisonExplosion", _poisonExplosion)("_renderer", _renderer)(
        "_collider", _collider)("_curve", _curve);
    // A tick every frame would be the same as a wall of damage; a delay of 0 would never wait.
    if (!(_dotDelay > 0.f)) fields.Fail("_dotDelay", "must be above 0");
}

void PoisonPuddle::DropPoisonPuddle(float damage, float radius, float zoneDuration,
                                    PoisonPuddleZoneDestroyer& zoneDestroyer) {
    _damage = damage;
    _radius = radius;
    _zoneDuration = zoneDuration;
    _zoneDestroyer = engine::Handle<PoisonPuddleZoneDestroyer>(&zoneDestroyer);
    // It falls at scale 1; _radius is applied as a scale only on landing.
    transform().SetLocalScale(engine::Vec3(1.f));
    engine::Vec3 rest = transform().position();
    rest.y = RestHeight;
    tween::Tween fall = tween::Move(transform(), rest, FallSeconds);
    if (!_curve.empty()) fall.SetEase(_curve);
    // The puddle may be destroyed in mid-fall, so the callback looks it up again.
    const engine::Handle<PoisonPuddle> self(this);
    fall.OnComplete([self] {
        if (PoisonPuddle* puddle = self.get()) puddle->PoisonPuddleExplode();
    });
}

void PoisonPuddle::PoisonPuddleExplode() {
    // The mark may already be gone; Landing accepts null for it.
    PoisonPuddleZoneDestroyer* zone = _zoneDestroyer.get();
    Landing::Open(zone != nullptr ? &zone->object() : nullptr, _renderer.get(), _collider.get(),
                  _poisonExplosion.get(), transform(), _radius);
    StartRoutine(DealDamage());
    // The damage loop has no exit of its own, so _zoneDuration, counted from landing, sets how
    // long the puddle lasts.
    engine::Destroy(object(), _zoneDuration);
}

engine::Routine PoisonPuddle::DealDamage() {
    for (;;) {
        // An empty puddle waits here without ticking. With a delay of 0.5 s, someone inside from 0
        // to 1.2 s is hurt at about 0, 0.5 and 1.
        co_await engine::WaitUntil([this] { return _damageable.get() != nullptr; });
        if (const Enemy::EntityHolder* holder = _damageable.get()) BossSkillHit::Deal(*holder, _damage);
        co_await engine::WaitSeconds(_dotDelay);
    }
}

void PoisonPuddle::OnTriggerEnter(engine::Component& other) {
    // One holder is kept at a time: the latest to enter replaces the one before.
    if (Enemy::EntityHolder* holder = BossSkillHit::HolderOf(other))
        _damageable = engine::Handle<Enemy::EntityHolder>(holder);
}

void PoisonPuddle::OnTriggerExit(engine::Component& other) {
    // Things without a holder can leave without disturbing the current target.
    if (BossSkillHit::HolderOf(other) != nullptr) _damageable = {};
}

}  // namespace Skills::BossSkills::PoisonPuddle
