// A part of an enemy body that adds its own components when the enemy's entity is made
// (its animator, its way of steering and facing).
#pragma once

#include "ecs/Entity.h"

namespace Ecs::Common {

class IComponentAdder {
public:
    virtual ~IComponentAdder() = default;
    virtual void AddComponents(ecs::Entity entity) = 0;
};

}  // namespace Ecs::Common
