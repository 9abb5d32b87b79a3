// Where the skills put what they make: around the hero (following it, unrotated) or in the
// projectiles container (staying where it was made).
#pragma once

#include "engine/Math.h"

namespace engine {
class Component;
class Transform;
struct InstantiateArgs;
}  // namespace engine
namespace Infrastructure::Services {
class ParentService;
}

namespace Skills {

// The hero's rotation-free point, found beside the skill under the hero; the hero itself when
// it has none (a hero made outside a run).
engine::Transform& RotationFreePoint(engine::Component& skill);
// std::logic_error when the skill was not injected or the container is gone.
engine::Transform& ProjectilesContainer(const Infrastructure::Services::ParentService* parentService);
// A thing made at `position`, unrotated, in the projectiles container.
engine::InstantiateArgs InProjectilesContainer(engine::Vec3 position,
                                               const Infrastructure::Services::ParentService* parentService);

}  // namespace Skills
