// Marks the hero as holding the blast passive, which critical hits on enemies set off.
// The combat world knows the skill only as something that goes off at a point.
#pragma once

#include "engine/Handle.h"
#include "engine/Math.h"

namespace Ecs::Components::Skills::Boom {

// Implemented by the blast skill.
class IBoom {
public:
    virtual ~IBoom() = default;
    virtual void Boom(engine::Vec3 target) = 0;
};

struct BoomSkillComponent {
    engine::Handle<IBoom> BoomBoost;
};

}  // namespace Ecs::Components::Skills::Boom
