/*
 * Carries a thrown donut from its jump to its burst and its end. SetParameters comes first, then
 * ThrowDonut hides the held donut and starts the jump, whose completion calls ExplodeDonut. That
 * opens the landing, shows the held donut again and starts Burst, which times the hits and the
 * removal. Bodies are hurt from OnTriggerEnter, apart from this chain.
 */
#include "Scripts/Skills/BossSkills/DonutThrow/Donut.h"

#include "engine/Fields.h"
#include "engine/Renderer.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "physics/Collider.h"
#include "tween/Tween.h"

#include "Scripts/Enemy/EntityHolder.h"
#include "Scripts/Skills/BossSkills/BossSkillHit.h"
#include "Scripts/Skills/BossSkills/DonutThrow/BossDonut.h"
#include "Scripts/Skills/BossSkills/DonutThrow/DonutZoneDestroyer.h"
#include "Scripts/Skills/BossSkills/Landing.h"

using Skills::BossSkills::BossSkillHit;

ENGINE_REGISTER_COMPONENT(Donut, "Donut");

void Donut::VisitFields(engine::FieldReader& fields) {
    fields("_meshRenderer", _meshRenderer)("_collider", _collider)("_curve", _curve)("_particles", _particles);
}

void Donut::OnCreate() {
    _bossDonut = engine::Handle<BossDonut>(engine::Runtime::Current().scene().FindFirst<BossDonut>(true));
}

void Donut::SetParameters(float damage, float radius) {
    _damage = damage;
    _radius = radius;
}

void Donut::ThrowDonut(engine::Vec3 target, DonutZoneDestroyer& zoneDestroyer) {
    _zoneDestroyer = engine::Handle<DonutZoneDestroyer>(&zoneDestroyer);
    if (BossDonut* held = _bossDonut.get()) held->DisableDonut();
    // Measured from where the donut stands now, so it must already be placed at its start. The
    // jump's values grow with the distance: 12 units give 12 / 6 = 2 and 12 / 12 = 1, 24 units
    // give 4 and 2.
    const float a = glm::distance(transform().position(), target);
    tween::Tween jump = tween::Jump(transform(), target, a / 6.f, 1, a / 12.f);
    if (!_curve.empty()) jump.SetEase(_curve);
    // The jump's callback holds a handle, not this, so a completion after the donut is gone does
    // nothing.
    const engine::Handle<Donut> self(this);
    jump.OnComplete([self] {
        if (Donut* donut = self.get()) donut->ExplodeDonut();
    });
}

void Donut::ExplodeDonut() {
    DonutZoneDestroyer* zone = _zoneDestroyer.get();
    // The burst's size is the template's own.
    Skills::BossSkills::Landing::Open(zone != nullptr ? &zone->object() : nullptr, _meshRenderer.get(),
                                      _collider.get(), _particles.get(), transform(), 0.f);
    transform().SetRotation(engine::Quat(1, 0, 0, 0));
    if (BossDonut* held = _bossDonut.get()) held->EnableDonut();
    StartRoutine(Burst());
}

engine::Routine Donut::Burst() {
    co_await engine::WaitSeconds(HitSeconds);
    // Ends the hits after 0.5 s while the object stays for another 1.5 s, so it goes about 2 s
    // after the burst began.
    if (physics::Collider* collider = _collider.get()) collider->SetEnabled(false);
    co_await engine::WaitSeconds(LingerSeconds);
    engine::Destroy(object());
}

// There is no spent flag as in a chase shot: one burst can hurt several bodies, each on its own
// contact.
void Donut::OnTriggerEnter(engine::Component& other) {
    Enemy::EntityHolder* holder = BossSkillHit::HolderOf(other);
    if (holder == nullptr) return;
    _damageable = engine::Handle<Enemy::EntityHolder>(holder);
    if (const Enemy::EntityHolder* hit = _damageable.get()) BossSkillHit::Deal(*hit, _damage);
}
