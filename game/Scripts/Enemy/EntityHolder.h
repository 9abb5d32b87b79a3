// The link from a body's scene object to its entity in the combat world.
// On enemy bodies, the boss and the hero; whoever makes the entity writes it here.
#pragma once

#include "ecs/Entity.h"
#include "engine/Component.h"

namespace Enemy {

class EntityHolder : public engine::Component {
public:
    // A pooled body gets a new entity each time it is taken; an old copy reads as dead.
    ecs::Entity EcsEntity;
};

}  // namespace Enemy
