// The sphere buddy: drops a stunning sphere where it flies every few seconds, the first at once.
#include "Scripts/Buddies/SphereDroid.h"

#include "Scripts/Buddies/BuddyInjection.h"
#include "di/InjectorRegistry.h"
#include "engine/Math.h"
#include "engine/Resources.h"
#include "engine/Transform.h"

#include "Scripts/Skills/Active/Berserker/BerserkerSphere.h"
#include "Scripts/Skills/FromTemplate.h"

namespace Buddies {

ENGINE_REGISTER_COMPONENT(SphereDroid, "SphereDroid");
[[maybe_unused]] static const bool kInjectable = di::RegisterInjectable<SphereDroid>();

void SphereDroid::VisitFields(engine::FieldReader& fields) {
    BuddyCommon::VisitFields(fields);
    fields("_radius", _radius)("_stunTime", _stunTime)("_startDelay", _startDelay)("_berserkerSphere", _berserkerSphere);
    // A missing template is reported while the fields are read, before Spawn comes to rely on it.
    if (!_berserkerSphere) fields.Fail("_berserkerSphere", "the sphere buddy needs its sphere template");
}

void SphereDroid::OnStart() {
    BuddyCommon::OnStart();
    StartRoutine(Spawn());
}

// With the defaults each sphere is given a lifetime of 2 seconds and the next follows after 15, so
// one buddy's spheres do not overlap in time.
engine::Routine SphereDroid::Spawn() {
    for (;;) {
        engine::InstantiateArgs args;
        // Read on each pass, so every sphere appears at the buddy's position of that moment.
        args.position = transform().position();
        args.rotation = engine::Identity();
        // Parented to the projectiles' transform rather than to the buddy, so the sphere does not
        // travel along with the orbit.
        args.parent = ProjectilesTransform();
        Skills::FromTemplate<Skills::Active::BerserkerSphere>(_berserkerSphere, args)
            .ActivateBerserker(_radius, _stunTime, SphereLifetime);
        co_await engine::WaitSeconds(_startDelay);
    }
}

}  // namespace Buddies
