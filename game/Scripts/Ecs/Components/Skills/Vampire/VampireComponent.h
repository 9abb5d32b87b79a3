// Marks the hero as holding the life-steal passive, which critical hits on enemies feed.
// The combat world knows the skill only as something that heals from a hit's damage.
#pragma once

#include "engine/Handle.h"

namespace Ecs::Components::Skills::Vampire {

// Implemented by the life-steal skill.
class IVampire {
public:
    virtual ~IVampire() = default;
    virtual void Vampire(float damage) = 0;
};

struct VampireComponent {
    engine::Handle<IVampire> VampireGlasses;
};

}  // namespace Ecs::Components::Skills::Vampire
