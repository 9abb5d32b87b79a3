/*
 * Bobs its transform on an endless tween, eased by the curve from the fields or by a sine when
 * that is empty.
 */
#include "Scripts/Skills/Active/Drone/DroneRotator.h"

#include "engine/Resources.h"
#include "engine/Transform.h"

namespace Skills::Active {

ENGINE_REGISTER_COMPONENT(DroneRotator, "DroneRotator");

void DroneRotator::VisitFields(engine::FieldReader& fields) { fields("_curve", _curve); }

void DroneRotator::OnStart() {
    tween::Tween bob = tween::MoveY(transform(), BobHeight, BobSeconds, tween::Space::Local);
    if (_curve.empty()) bob.SetEase(tween::Ease::InOutSine);
    else bob.SetEase(_curve);
    _flying = tween::MakeSequence();
    // Yoyo plays every second loop backwards, so the model returns smoothly instead of jumping.
    _flying.Append(bob).SetLoops(-1, tween::LoopType::Yoyo).LinkTo(*this);
}

}  // namespace Skills::Active
