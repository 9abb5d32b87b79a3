// Switches a light saber's blade and trail together; authored animations call it.
// Without a trail it does nothing, the blade's collider included.
#pragma once

#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Handle.h"

namespace physics {
class Collider;
}

namespace Skills {

class SaberControl : public engine::Component {
public:
    void EnableSword();
    void DisableSword();

    void VisitFields(engine::FieldReader& fields) override;

private:
    void Switch(bool on);

    engine::Handle<engine::SceneObject> _trail;
    engine::Handle<physics::Collider> _sword;
};

}  // namespace Skills
