/*
 * Adds three things to the steering missile: a delay before it aims, a change of parent and a
 * lowest height.
 */
#include "Scripts/Skills/BossSkills/DroidMissles/DroidMissle.h"

#include "engine/Fields.h"
#include "engine/Resources.h"
#include "engine/Transform.h"

namespace Skills::BossSkills::DroidMissles {

ENGINE_REGISTER_COMPONENT(DroidMissle, "DroidMissle");

void DroidMissle::VisitFields(engine::FieldReader& fields) {
    SteeringMissile::VisitFields(fields);
    fields("_delayBeforeAiming", _delayBeforeAiming);
}

void DroidMissle::SetMissleParameters(float damage, engine::Handle<engine::Transform> target,
                                      engine::Handle<engine::Transform> parent) {
    _damage = damage;
    _target = std::move(target);
    _parent = std::move(parent);
}

bool DroidMissle::MaySteer(float dt) {
    // The step that uses up the delay is still refused: 0.3 s with steps of 0.2 s leaves 0.1, then
    // -0.1, and only the third call allows steering.
    if (_delayBeforeAiming > 0.f) {
        _delayBeforeAiming -= dt;
        return false;
    }
    return true;
}

void DroidMissle::BeforeSteer() { transform().SetParent(_parent.get(), true); }

void DroidMissle::AfterMove() {
    engine::Vec3 at = transform().position();
    // Only the height is corrected: y = 0.3 becomes 0.5, while x and z keep what the move gave
    // them.
    if (at.y < LowestHeight) {
        at.y = LowestHeight;
        transform().SetPosition(at);
    }
}

}  // namespace Skills::BossSkills::DroidMissles
