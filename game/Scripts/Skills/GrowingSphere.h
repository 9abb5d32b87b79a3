// The skills' effect spheres: one goes off with its filling shown, grows to its radius (in a
// tenth of a second unless told otherwise), acts on what it touches while it grows or for its
// whole life, and goes a fixed time later (1.5 s unless told otherwise).
#pragma once

#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Handle.h"
#include "engine/Routine.h"

#include "Scripts/Skills/FromTemplate.h"

namespace engine {
class SceneObject;
}

namespace Skills {

class GrowingSphere : public engine::Component {
public:
    static constexpr float GrowSeconds = 0.1f;
    static constexpr float LifeSeconds = 1.5f;

    // When a contact counts.
    enum class Contacts { WhileGrowing, WholeLife };

    // True while the sphere grows: only then does a contact count.
    bool explosionDamage() const { return _explosionDamage; }
    float radius() const { return _radius; }

    void VisitFields(engine::FieldReader& fields) override;
    void OnTriggerEnter(engine::Component& other) final;

protected:
    void GoOff(float radius);
    void GoOff(float radius, float growSeconds, float lifeSeconds, Contacts contacts);
    // The full size is reached.
    virtual void OnGrown() {}
    // Something entered the sphere while it grows.
    virtual void OnContact(engine::Component& other) = 0;

private:
    engine::Routine DestroyLater(float lifeSeconds);

    engine::Handle<engine::SceneObject> _filling;
    float _radius = 0.f;
    bool _explosionDamage = false;
    Contacts _contacts = Contacts::WhileGrowing;
};

}  // namespace Skills
