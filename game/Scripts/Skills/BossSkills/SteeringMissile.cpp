/*
 * Moves a missile forward each frame, speeds it up and turns it toward the hero while homing time
 * remains. The hero is looked up once, on creation. The missile ends by straying too far, by
 * hitting a body unless SurvivesHits says otherwise, by leaving view, or at the latest when the
 * time limit set on creation runs out.
 */
#include "Scripts/Skills/BossSkills/SteeringMissile.h"

#include <algorithm>

#include "engine/Fields.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "tween/Tween.h"

#include "Scripts/Enemy/EntityHolder.h"
#include "Scripts/Player/PlayerMovement.h"
#include "Scripts/Skills/BossSkills/BossSkillHit.h"

namespace Skills::BossSkills {

void SteeringMissile::VisitFields(engine::FieldReader& fields) {
    fields("_missleSpeed", _missleSpeed)("_maxMissleSpeed", _maxMissleSpeed)(
        "_speedIncreacementDelta", _speedIncreacementDelta)("_missleHomingTime", _missleHomingTime);
}

void SteeringMissile::OnCreate() {
    if (Player::PlayerMovement* hero = engine::Runtime::Current().scene().FindFirst<Player::PlayerMovement>())
        _target = engine::Handle<engine::Transform>(&hero->transform());
    engine::Destroy(object(), LongestFlightSeconds);
}

void SteeringMissile::OnFrame() {
    const float dt = engine::Time::Delta();
    // The factor 10 scales the field: a _missleSpeed of 1.5 moves 15 units a second.
    transform().SetPosition(transform().position() + transform().forward() * (_missleSpeed * dt * 10.f));
    AfterMove();
    if (_missleSpeed < _maxMissleSpeed) _missleSpeed += _speedIncreacementDelta * dt;
    const engine::Transform* target = _target.get();
    // Without a hero the missile flies straight on, and the distance check below is skipped too.
    if (target == nullptr) return;
    _distance = glm::distance(target->position(), transform().position());
    // MaySteer stands first, so it is called even after the homing time is used up.
    if (MaySteer(dt) && _missleHomingTime > 0.f) {
        // Homing time is also spent on frames when the hero is too close to steer.
        _missleHomingTime -= dt;
        if (_distance > SteerBeyond) FlyOnTarget(_distance);
    }
    if (StraysTooFar(_distance)) engine::Destroy(object());
}

void SteeringMissile::FlyOnTarget(float distance) {
    const engine::Transform* target = _target.get();
    if (target == nullptr) return;
    BeforeSteer();
    // The turn is quicker from afar: at TurnWithin or beyond it takes 0 s, at a quarter of
    // TurnWithin it takes three quarters of that value. A negative distance gives the full time.
    const float seconds = distance < 0.f ? TurnWithin : TurnWithin - std::min(distance, TurnWithin);
    const engine::Vec3 at = target->position();
    // Each step replaces the last step's turn: the newest aim wins.
    tween::LookAt(transform(), {at.x, AimHeight, at.z}, seconds);
}

void SteeringMissile::OnTriggerEnter(engine::Component& other) {
    Enemy::EntityHolder* holder = BossSkillHit::HolderOf(other);
    // Things without an entity holder are ignored, so they do not stop the missile.
    if (holder == nullptr) return;
    _damageable = engine::Handle<Enemy::EntityHolder>(holder);
    BossSkillHit::Deal(*holder, _damage);
    if (!SurvivesHits()) engine::Destroy(object());
}

void SteeringMissile::OnBecameInvisible() { engine::Destroy(object()); }

}  // namespace Skills::BossSkills
