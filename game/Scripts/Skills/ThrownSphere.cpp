/*
 * Carries a sphere from throw to landing area: Launch stores the values and starts the jump tween,
 * whose completion calls Land, and Land swaps the renderer for the collider and starts the growth.
 * Throw launches the salvo's first sphere this way, then makes the others, each launched with no
 * follow-ups of its own.
 */
#include "Scripts/Skills/ThrownSphere.h"

#include "engine/Random.h"
#include "engine/Renderer.h"
#include "engine/Transform.h"
#include "physics/Collider.h"
#include "tween/Tween.h"

#include "Scripts/Skills/FromTemplate.h"
#include "Scripts/Skills/SkillPlaces.h"

namespace Skills {

void ThrownSphere::VisitFields(engine::FieldReader& fields) {
    GrowingSphere::VisitFields(fields);
    fields("_renderer", _renderer)("_collider", _collider)("_curve", _curve);
}

void ThrownSphere::OnEnable() {
    const int yaw = engine::Random::Shared().Range(0, 359);
    transform().SetEulerAngles({0.f, static_cast<float>(yaw), 0.f});
}

engine::Routine ThrownSphere::Throw(ThrowValues values, engine::Vec3 target, int followUps, engine::Transform& hero,
                                    const Infrastructure::Services::ParentService& parentService) {
    Launch(values, target, followUps);
    // The template is copied and both objects are held by handle, because either may be destroyed
    // while the routine waits.
    const engine::TemplateRef next = _nextPrefab;
    const engine::Handle<ThrownSphere> self(this);
    const engine::Handle<engine::Transform> heroHandle(&hero);
    for (int i = 0; i < followUps; ++i) {
        co_await engine::WaitSeconds(values.throwDelay);
        const ThrownSphere* first = self.get();
        engine::Transform* heroNow = heroHandle.get();
        // The first sphere still supplies the aim of the others, so the salvo ends early once it
        // or the hero is gone.
        if (first == nullptr || heroNow == nullptr) co_return;
        const engine::Vec3 at = heroNow->position();
        engine::Vec3 aim = first->FollowUpAim(at);
        aim.y = AimHeight;
        FromTemplate<ThrownSphere>(next, InProjectilesContainer(at + engine::kUp, &parentService)).Launch(values, aim, 0);
    }
}

void ThrownSphere::Launch(const ThrowValues& values, engine::Vec3 target, int followUps) {
    _values = values;
    _target = target;
    _followUps = followUps;
    transform().SetLocalScale(engine::Vec3(1.f));
    if (engine::Renderer* renderer = _renderer.get()) renderer->SetEnabled(true);
    // Off in flight, so that the sphere touches nothing before Land switches the collider on.
    if (physics::Collider* collider = _collider.get()) collider->SetEnabled(false);
    // A distance of 8 gives an arc 4 units high and a flight of 1 second.
    const float distance = glm::length(target - transform().position());
    engine::Handle<ThrownSphere> self(this);
    tween::Tween jump = tween::Jump(transform(), target, distance * ArcHeightShare, 1, distance * SecondsPerUnit);
    if (!_curve.empty()) jump.SetEase(_curve);
    jump.OnComplete([self] {
        if (ThrownSphere* sphere = self.get()) sphere->Land();
    });
}

void ThrownSphere::Land() {
    _landed = true;
    if (engine::Renderer* renderer = _renderer.get()) renderer->SetEnabled(false);
    if (physics::Collider* collider = _collider.get()) collider->SetEnabled(true);
    GoOff(_values.radius, ImpactSeconds, LifeAfterLanding(), ContactWindow());
}

}  // namespace Skills
