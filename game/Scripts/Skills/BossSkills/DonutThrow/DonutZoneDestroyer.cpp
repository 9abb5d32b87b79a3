/*
 * Marks a landing spot and throws a donut at it after a delay. SetParameters has to come before
 * CreateDonut, whose routine uses the stored damage, start point and rotation. The thrown donut
 * gets this zone's owner and a reference to the zone itself, which it needs at its burst.
 */
#include "Scripts/Skills/BossSkills/DonutThrow/DonutZoneDestroyer.h"

#include "engine/Renderer.h"
#include "engine/Resources.h"
#include "engine/Transform.h"

#include "Scripts/Skills/BossSkills/BossSkillObject.h"
#include "Scripts/Skills/BossSkills/DonutThrow/Donut.h"
#include "Scripts/Skills/BossSkills/WarningZone.h"

using Skills::BossSkills::BossSkillObject;

ENGINE_REGISTER_COMPONENT(DonutZoneDestroyer, "DonutZoneDestroyer");

void DonutZoneDestroyer::VisitFields(engine::FieldReader& fields) {
    fields("_donutPrefab", _donutPrefab)("_zoneImage", _zoneImage);
}

void DonutZoneDestroyer::OnCreate() { Skills::BossSkills::WarningZone::Appear(_zoneImage.get(), transform()); }

void DonutZoneDestroyer::SetParameters(float damage, float radius, engine::Transform& startPoint,
                                       engine::Quat startRotation) {
    _damage = damage;
    _radius = radius;
    _startPoint = engine::Handle<engine::Transform>(&startPoint);
    _startRotation = startRotation;
}

void DonutZoneDestroyer::CreateDonut() { StartRoutine(Throw()); }

engine::Routine DonutZoneDestroyer::Throw() {
    co_await engine::WaitSeconds(ThrowDelaySeconds);
    // Looked up after the delay, so the copy starts where the held donut is by then, though its
    // rotation is the one taken earlier. If the held donut is gone, the copy starts at the mark.
    const engine::Transform* start = _startPoint.get();
    engine::InstantiateArgs args;
    args.position = start != nullptr ? start->position() : transform().position();
    args.rotation = _startRotation;
    Donut& donut = BossSkillObject::Create<Donut>(_donutPrefab, args, BossSkillObject::OwnerOf(*this),
                                                  "DonutZoneDestroyer", "_donutPrefab");
    // Damage goes in before the throw, since the donut can touch a body from then on.
    donut.SetParameters(_damage, _radius);
    const engine::Vec3 at = transform().position();
    donut.ThrowDonut({at.x, LandingHeight, at.z}, *this);
}
