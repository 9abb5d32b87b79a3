// A warning mark under something about to fall: it shows as it is made, waits, then drops its
// object from 10 units above itself; the object removes the mark when it lands.
#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Routine.h"

namespace engine {
class Renderer;
class Transform;
}  // namespace engine

namespace Skills::BossSkills {

class DropZone : public engine::Component {
public:
    static constexpr float DropHeight = 10.f;
    // How long the zone lives on after its drop if nothing lands.
    static constexpr float AfterDropSeconds = 1.f;

    // The damage and size the dropped object gets and where it goes; starts the wait.
    void SetParameters(float damage, float radius, engine::Transform* parent);

    void OnCreate() override;
    void VisitFields(engine::FieldReader& fields) override;

    float damage() const { return _damage; }
    float radius() const { return _radius; }

protected:
    virtual float EmitDelay() const = 0;
    // Makes the object at `at` under `parent` and starts its fall.
    virtual void Drop(engine::Vec3 at, engine::Transform* parent) = 0;

private:
    engine::Routine Emit();

    engine::Handle<engine::Renderer> _zoneImage;
    engine::Handle<engine::Transform> _parent;
    float _damage = 0.f;
    float _radius = 0.f;
};

}  // namespace Skills::BossSkills
