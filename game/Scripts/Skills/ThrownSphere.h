// A thrown bottle or grenade: it is lobbed at its aim in an arc, becomes its landing area where
// it lands (a sphere that grows to its radius in a tenth of a second) and is gone after the
// area's life. The first one of a salvo throws the rest, one by one, from where the hero is then.
#pragma once

#include "engine/Curve.h"
#include "engine/Fields.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Routine.h"

#include "Scripts/Skills/GrowingSphere.h"

namespace engine {
class Renderer;
class Transform;
}  // namespace engine
namespace physics {
class Collider;
}
namespace Infrastructure::Services {
class ParentService;
}

namespace Skills {

// What a throw carries to its landing area; a grenade reads the first two only. Burning areas
// do not stun, so no stun is carried.
struct ThrowValues {
    float damage = 0.f;
    float radius = 0.f;
    float dotDamage = 0.f;
    float dotDuration = 0.f;
    float dotDelay = 0.f;
    // Seconds between the throws of a salvo.
    float throwDelay = 0.f;
};

class ThrownSphere : public GrowingSphere {
public:
    // A throw over a distance d peaks d × this above the straight line and lasts d × the other.
    static constexpr float ArcHeightShare = 0.5f;
    static constexpr float SecondsPerUnit = 0.125f;
    static constexpr float AimHeight = 0.2f;
    static constexpr float ImpactSeconds = 0.1f;

    // Throws this one at `target` and then, `values.throwDelay` apart, `followUps` more made
    // from the next template at the hero. The routine runs on the throwing skill and ends with it.
    engine::Routine Throw(ThrowValues values, engine::Vec3 target, int followUps, engine::Transform& hero,
                          const Infrastructure::Services::ParentService& parentService);

    const ThrowValues& values() const { return _values; }
    engine::Vec3 target() const { return _target; }
    int followUps() const { return _followUps; }
    bool landed() const { return _landed; }

    // A random yaw, in whole degrees.
    void OnEnable() override;
    void VisitFields(engine::FieldReader& fields) override;

protected:
    // Where a follow-up of this salvo goes, `hero` being where the hero is now.
    virtual engine::Vec3 FollowUpAim(engine::Vec3 hero) const = 0;
    // Seconds the landing area stays.
    virtual float LifeAfterLanding() const = 0;
    virtual Contacts ContactWindow() const = 0;

    engine::TemplateRef _nextPrefab;

private:
    // Only the jump: its end is the landing.
    void Launch(const ThrowValues& values, engine::Vec3 target, int followUps);
    void Land();

    engine::Handle<engine::Renderer> _renderer;
    engine::Handle<physics::Collider> _collider;
    engine::Curve _curve;
    ThrowValues _values;
    engine::Vec3 _target{0.f};
    int _followUps = 0;
    bool _landed = false;
};

}  // namespace Skills
