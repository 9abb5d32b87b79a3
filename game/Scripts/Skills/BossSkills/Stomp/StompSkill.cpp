/*
 * Runs the ring and the stomp on two clocks: OnPhysicsStep turns the ring, while the Activate
 * routine shows it, waits out the warning, creates the stomp and hides the ring again. The ring is
 * optional, and without it the stomp still happens.
 */
#include "Scripts/Skills/BossSkills/Stomp/StompSkill.h"

#include "engine/Renderer.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "tween/Tween.h"

#include "Scripts/Skills/BossSkills/BossSkillObject.h"
#include "Scripts/Skills/BossSkills/Stomp/Stomp.h"
#include "Scripts/Skills/BossSkills/WarningZone.h"

namespace Skills::BossSkills::Stomp {

ENGINE_REGISTER_COMPONENT(StompSkill, "StompSkill");

void StompSkill::VisitFields(engine::FieldReader& fields) {
    BossSkillBehaviour::VisitFields(fields);
    fields("_stompPrefab", _stompPrefab)("_duration", _duration)("_radius", _radius)("_zoneImage", _zoneImage);
}

void StompSkill::OnCreate() {
    if (const engine::Renderer* ring = _zoneImage.get()) _startRotation = ring->transform().localRotation();
}

void StompSkill::OnPhysicsStep() {
    engine::Renderer* ring = _zoneImage.get();
    if (ring == nullptr) return;
    _angle += 1.f;
    // _angle counts steps, not degrees: after 40 steps the ring stands 120 degrees from its start.
    // Building on the start rotation each time keeps rounding errors from piling up.
    ring->transform().SetLocalRotation(_startRotation *
                                       glm::angleAxis(glm::radians(RingDegreesPerStep * _angle), engine::kForward));
}

engine::Routine StompSkill::Activate() {
    engine::Renderer* ring = _zoneImage.get();
    // No turning tween is asked for, since it would compete with OnPhysicsStep for the same
    // rotation.
    if (ring != nullptr) WarningZone::Appear(ring, ring->transform(), false);
    co_await engine::WaitSeconds(_duration);
    // The position is read after the wait, so the stomp lands where the skill's object is now, not
    // where the warning began.
    const engine::InstantiateArgs args = BossSkillObject::Unrotated(transform().position(), &transform());
    // _duration is both the warning time and the stomp's remaining time: at 1 s, the stomp comes
    // at 1 s, stops hurting at 1.4 s and goes at 2.4 s.
    BossSkillObject::Create<Stomp>(_stompPrefab, args, life(), "StompSkill", "_stompPrefab")
        .InitializeStomp(ResultDamage(), _radius, _duration);
    if (engine::Renderer* shown = _zoneImage.get()) {
        engine::Color hidden = WarningZone::ShownColor;
        hidden.a = 0.f;
        tween::ColorTo(*shown, hidden, 0.f);
        // Alpha and scale both return to zero so that the next Appear can fade and grow the ring
        // in again.
        tween::Scale(shown->transform(), engine::Vec3(0.f), 0.f);
    }
}

}  // namespace Skills::BossSkills::Stomp
