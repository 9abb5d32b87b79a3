/*
 * Fires a ring of shots from a timed routine and then destroys its own object. SetParameters both
 * stores the values and starts the routine, so one call sets off one full series.
 */
#include "Scripts/Skills/BossSkills/Chase/ChaseZoneDestroyer.h"

#include "engine/SceneManager.h"
#include "engine/Transform.h"

#include "Scripts/Skills/BossSkills/BossSkillObject.h"
#include "Scripts/Skills/BossSkills/Chase/Chase.h"

namespace Skills::BossSkills::Chase {

ENGINE_REGISTER_COMPONENT(ChaseZoneDestroyer, "ChaseZoneDestroyer");

void ChaseZoneDestroyer::VisitFields(engine::FieldReader& fields) { fields("_chasePrefab", _chasePrefab); }

void ChaseZoneDestroyer::SetParameters(float damage, int projectiles, engine::Transform& emittingPoint) {
    _damage = damage;
    _projectiles = projectiles;
    _emitPoint = engine::Handle<engine::Transform>(&emittingPoint);
    StartRoutine(Emit());
}

engine::Routine ChaseZoneDestroyer::Emit() {
    _angle = StepDegrees;
    for (int i = 0; i < _projectiles; ++i) {
        // Shot i heads i * 20°: the fourth (i = 3) goes out at 60°, and the nineteenth (i = 18) is
        // back at the first heading.
        const engine::Quat heading = engine::FromEuler({0.f, static_cast<float>(i) * _angle, 0.f});
        transform().SetRotation(heading);
        // Read anew for each shot, so the series starts from wherever the emitter has been
        // carried; only the height is fixed.
        const engine::Vec3 at = transform().position();
        engine::InstantiateArgs args;
        args.position = engine::Vec3(at.x, EmitHeight, at.z);
        args.rotation = heading;
        BossSkillObject::Create<Chase>(_chasePrefab, args, BossSkillObject::OwnerOf(*this), "ChaseZoneDestroyer",
                                       "_chasePrefab")
            .SetParameters(_damage);
        co_await engine::WaitSeconds(GapSeconds);
    }
    // Reached one gap after the last shot, or at once when the count is zero.
    engine::Destroy(object());
}

}  // namespace Skills::BossSkills::Chase
