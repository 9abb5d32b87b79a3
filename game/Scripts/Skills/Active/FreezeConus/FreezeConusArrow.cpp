/*
 * Moves an arrow to a fixed point and drops spheres on the way. LaunchArrow must come first: until
 * then OnFrame and OnTriggerExit do nothing. It starts FirstSphere, which takes the starting size
 * from the template; after that the trail feeds itself, as leaving a sphere makes the next.
 */
#include "Scripts/Skills/Active/FreezeConus/FreezeConusArrow.h"

#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"

#include "Scripts/Skills/Active/FreezeConus/FreezeSphere.h"
#include "Scripts/Skills/SkillPlaces.h"
#include "Scripts/Skills/FromTemplate.h"

namespace Skills::Active {

ENGINE_REGISTER_COMPONENT(FreezeConusArrow, "FreezeConusArrow");

void FreezeConusArrow::VisitFields(engine::FieldReader& fields) {
    fields("_freezeSpherePrefab", _freezeSpherePrefab)("_speed", _speed)("_spheresDelay", _spheresDelay)(
        "_spheresAdditionalSize", _spheresAdditionalSize);
}

void FreezeConusArrow::LaunchArrow(engine::Vec3 target, float damage, float stunDuration,
                                   Infrastructure::Services::ParentService& parentService) {
    _target = target;
    _damage = damage;
    _stunDuration = stunDuration;
    _parentService = &parentService;
    // At zero distance there is no direction to look in, so the arrow keeps its rotation.
    if (engine::Distance(target, transform().position()) > 0.f) transform().LookAt(target);
    _started = true;
    StartRoutine(FirstSphere());
}

// Real time, so a first sphere still comes while the game is paused.
engine::Routine FreezeConusArrow::FirstSphere() {
    co_await engine::WaitRealSeconds(_spheresDelay);
    FreezeSphere& sphere = MakeSphere();
    // Made under the unscaled container: its scale is the template's own.
    _sphereSize = sphere.transform().localScale().x;
    Launch(sphere);
}

void FreezeConusArrow::OnFrame() {
    if (!_started || _arrived) return;
    const engine::Vec3 position = transform().position();
    if (engine::Distance(position, _target) <= ArrivalDistance) {
        // The flag stops later frames from moving the arrow or destroying it again.
        _arrived = true;
        engine::Destroy(object());
        return;
    }
    transform().SetPosition(engine::MoveTowards(position, _target, _speed * engine::Time::Delta()));
}

void FreezeConusArrow::OnTriggerExit(engine::Component& other) {
    // Leaving any FreezeSphere counts, not just the one this arrow made last.
    if (!_started || other.object().GetComponent<FreezeSphere>() == nullptr) return;
    // Grows before the launch: from a template scale of 1, the spheres measure 1, 1.32, 1.64 at
    // the default step.
    _sphereSize += _spheresAdditionalSize;
    Launch(MakeSphere());
}

FreezeSphere& FreezeConusArrow::MakeSphere() {
    engine::InstantiateArgs args;
    // The parent is the shared container rather than the arrow, so spheres stay where they were
    // dropped and outlive it.
    args.parent = &ProjectilesContainer(_parentService);
    args.position = transform().position();
    args.rotation = transform().rotation();
    return FromTemplate<FreezeSphere>(_freezeSpherePrefab, args);
}

void FreezeConusArrow::Launch(FreezeSphere& sphere) {
    _freezeSphere = &sphere;
    sphere.LaunchSphere(_damage, _stunDuration, _sphereSize);
}

}  // namespace Skills::Active
