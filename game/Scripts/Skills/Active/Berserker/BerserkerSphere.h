// The berserker's stun sphere (also set off by the sphere buddy): sized to its radius, it stuns
// every creep that enters it in its first half second and goes when its time is over.
#pragma once

#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Handle.h"
#include "engine/Routine.h"

namespace engine {
class SceneObject;
}
namespace physics {
class SphereCollider;
}

namespace Skills::Active {

class BerserkerSphere : public engine::Component {
public:
    static constexpr float StunWindowSeconds = 0.5f;

    void ActivateBerserker(float stunRadius, float stunDuration, float buffDuration);

    bool canApplyEffect() const { return _canApplyEffect; }
    float stunDuration() const { return _stunDuration; }

    void OnTriggerEnter(engine::Component& other) override;
    void VisitFields(engine::FieldReader& fields) override;

private:
    engine::Routine CloseWindow();

    engine::Handle<physics::SphereCollider> _collider;
    engine::Handle<engine::SceneObject> _visualEffect;
    float _stunDuration = 0.f;
    bool _canApplyEffect = true;
};

}  // namespace Skills::Active
