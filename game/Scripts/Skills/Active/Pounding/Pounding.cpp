/*
 * Spawns a shock wave on each activation and passes it the damage, radius and pound power held by
 * the BlastSkill base. The wave's own growth and hits are handled by PoundingSphere.
 */
#include "Scripts/Skills/Active/Pounding/Pounding.h"

#include "di/InjectorRegistry.h"
#include "engine/Resources.h"

#include "Scripts/Infrastructure/Services/Player/PlayerStatsService.h"
#include "Scripts/Infrastructure/Services/Skills/SkillHolderService.h"

#include "Scripts/Skills/Active/Pounding/PoundingSphere.h"
#include "Scripts/Skills/SkillPlaces.h"

namespace Skills::Active {

ENGINE_REGISTER_COMPONENT(Pounding, "Pounding");
[[maybe_unused]] static const bool kInjectable = di::RegisterInjectable<Pounding>();

bool Pounding::ActivateSkill() {
    engine::InstantiateArgs args;
    // Parented to the rotation-free point, so the wave moves along with it instead of staying
    // where it began, as a pepper cloud does.
    args.parent = &RotationFreePoint(*this);
    PoundingSphere& sphere = FromTemplate<PoundingSphere>(_poundingPrefab, args);
    _sphere = &sphere;
    // The power is passed unscaled; Pound multiplies it by ThrowShare, so 10 throws with 40.
    sphere.Pound(_damage, _radius, _poundPower);
    return true;
}

void Pounding::VisitFields(engine::FieldReader& fields) {
    Periodical::VisitFields(fields);
    fields("_poundingPrefab", _poundingPrefab);
}

}  // namespace Skills::Active
