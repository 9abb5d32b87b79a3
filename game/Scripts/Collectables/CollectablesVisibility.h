// Sits on a pick-up's renderer and reports it entering and leaving the camera's view, so the
// spawner knows how many of each kind the player can see.
#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"

namespace Collectables {

class Collectable;

class CollectablesVisibility : public engine::Component {
public:
    void VisitFields(engine::FieldReader& fields) override;
    void OnCreate() override;
    void OnBecameVisible() override;
    void OnBecameInvisible() override;

private:
    // The pick-up above the renderer when not set.
    engine::Handle<Collectable> _collectable;
};

}  // namespace Collectables
