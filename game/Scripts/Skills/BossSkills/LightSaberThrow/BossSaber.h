// The saber a boss holds in view; hidden while its thrown copy flies.
#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

class BossSaber : public engine::Component {
public:
    // The one on the boss `boss`, else the first in the scene, inactive ones included.
    static BossSaber* Find(engine::Transform& boss);

    void SwitchSaber(bool enable);
    void EnableSaber() { SwitchSaber(true); }
    void DisableSaber() { SwitchSaber(false); }

    void VisitFields(engine::FieldReader& fields) override;

private:
    engine::Handle<engine::SceneObject> _sword;
    engine::Handle<engine::SceneObject> _trail;
};
