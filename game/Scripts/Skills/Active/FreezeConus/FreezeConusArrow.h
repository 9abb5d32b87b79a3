// A freezing arrow: it flies along the ground to its target and leaves a trail of freezing
// spheres, a first one shortly after it leaves and a larger one each time it leaves a sphere.
#pragma once

#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Routine.h"

namespace Infrastructure::Services {
class ParentService;
}

namespace Skills::Active {

class FreezeSphere;

class FreezeConusArrow : public engine::Component {
public:
    // The arrow is gone this close to its target.
    static constexpr float ArrivalDistance = 0.1f;

    void LaunchArrow(engine::Vec3 target, float damage, float stunDuration,
                     Infrastructure::Services::ParentService& parentService);

    engine::Vec3 target() const { return _target; }
    float sphereSize() const { return _sphereSize; }
    FreezeSphere* freezeSphere() const { return _freezeSphere.get(); }

    void OnFrame() override;
    void OnTriggerExit(engine::Component& other) override;
    void VisitFields(engine::FieldReader& fields) override;

private:
    engine::Routine FirstSphere();
    FreezeSphere& MakeSphere();
    void Launch(FreezeSphere& sphere);

    engine::TemplateRef _freezeSpherePrefab;
    float _speed = 6.f;
    float _spheresDelay = 0.1f;
    float _spheresAdditionalSize = 0.32f;
    engine::Vec3 _target{0.f};
    bool _started = false;
    bool _arrived = false;
    float _damage = 0.f;
    float _stunDuration = 0.f;
    float _sphereSize = 0.f;
    engine::Handle<FreezeSphere> _freezeSphere;
    Infrastructure::Services::ParentService* _parentService = nullptr;
};

}  // namespace Skills::Active
