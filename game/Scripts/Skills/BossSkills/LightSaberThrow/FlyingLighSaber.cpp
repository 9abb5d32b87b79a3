/*
 * Moves a thrown saber frame by frame through two legs. ThrowSaber arms it, and before that frames
 * and touches are ignored. FlyOut heads for the mark until it arrives or its hits run out,
 * StartMoveToBoss switches legs, and FlyBack follows the thrower wherever it now stands. Finish
 * then hands the saber back and lets the skill throw again.
 */
#include "Scripts/Skills/BossSkills/LightSaberThrow/FlyingLighSaber.h"

#include "engine/Fields.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/Transform.h"

#include "Scripts/Skills/BossSkills/BossSkillHit.h"
#include "Scripts/Skills/BossSkills/LightSaberThrow/BossSaber.h"
#include "Scripts/Skills/BossSkills/LightSaberThrow/LightSaberThrow.h"
#include "Scripts/Skills/BossSkills/LightSaberThrow/SkillPrepareZone.h"

using Skills::BossSkills::LightSaberThrow::LightSaberThrow;
using Skills::BossSkills::LightSaberThrow::SkillPrepareZone;

ENGINE_REGISTER_COMPONENT(FlyingLighSaber, "FlyingLighSaber");

namespace {
// Toward `to` by at most `step`, never past it.
engine::Vec3 Toward(engine::Vec3 from, engine::Vec3 to, float step) {
    const engine::Vec3 gap = to - from;
    const float length = glm::length(gap);
    // With a gap of 4 and a step of 1 it moves a quarter of the way. A zero gap returns `to`, so
    // the division is not reached.
    return length <= step ? to : from + gap / length * step;
}
}  // namespace

void FlyingLighSaber::VisitFields(engine::FieldReader& fields) { fields("_speed", _speed); }

void FlyingLighSaber::ThrowSaber(float damage, float speed, float range, engine::Vec3 target, engine::Transform& player,
                                 int hitCount, BossSaber* bossSaber, SkillPrepareZone* flyingZone,
                                 LightSaberThrow& lightSaberThrow) {
    _damage = damage;
    _speed = speed;
    _range = range;
    _target = {target.x, TargetHeight, target.z};
    _player = engine::Handle<engine::Transform>(&player);
    _hitCount = hitCount;
    _bossSaber = engine::Handle<BossSaber>(bossSaber);
    _flyingZone = engine::Handle<SkillPrepareZone>(flyingZone);
    _lightSaberThrow = engine::Handle<LightSaberThrow>(&lightSaberThrow);
    _flying = true;
    _returning = false;
}

void FlyingLighSaber::OnFrame() {
    if (!_flying) return;
    // At speed 1, a frame of 0.02 s gives a step of 0.4 units.
    const float step = _speed * UnitsPerSecond * engine::Time::Delta();
    if (_returning)
        FlyBack(step);
    else
        FlyOut(step);
}

void FlyingLighSaber::FlyOut(float step) {
    // Only the mark's x and z are used, so a saber launched lower climbs to 1.5 on its way out.
    const engine::Vec3 aim{_target.x, FlightHeight, _target.z};
    const engine::Vec3 at = transform().position();
    if (glm::distance(at, aim) > ArriveWithin) {
        transform().SetPosition(Toward(at, aim, step));
        // Hits left keep it on this leg; at zero or below it turns back in this same frame.
        if (_hitCount > 0) return;
    }
    StartMoveToBoss();
}

void FlyingLighSaber::StartMoveToBoss() {
    if (_returning) return;
    _returning = true;
    if (SkillPrepareZone* zone = _flyingZone.get()) zone->DisableZone();
}

void FlyingLighSaber::FlyBack(float step) {
    const engine::Transform* thrower = _player.get();
    // With no thrower to return to, it ends here instead of hanging in the air.
    if (thrower == nullptr) {
        Finish();
        return;
    }
    const engine::Vec3 home = thrower->position();
    const engine::Vec3 at = transform().position();
    // Height is left out because the saber aims 1 unit above the thrower's position, so a full
    // distance would not fall within 0.2.
    if (glm::distance(engine::Vec2(at.x, at.z), engine::Vec2(home.x, home.z)) <= BackWithin) {
        Finish();
        return;
    }
    transform().SetPosition(Toward(at, home + engine::Vec3(0.f, 1.f, 0.f), step));
}

void FlyingLighSaber::Finish() {
    _flying = false;
    if (BossSaber* held = _bossSaber.get()) held->SwitchSaber(true);
    if (LightSaberThrow* skill = _lightSaberThrow.get()) skill->CanThrow = true;
    engine::Destroy(object());
}

void FlyingLighSaber::OnTriggerEnter(engine::Component& other) {
    // Only touches for which Deal returns true use up a hit. Those on the way back still hurt, but
    // the count no longer steers anything.
    if (!_flying || !Skills::BossSkills::BossSkillHit::Deal(other, _damage)) return;
    --_hitCount;
}
