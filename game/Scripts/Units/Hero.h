// Where the hero is, as the enemy side reads it: the transform on the hero's entity, the first
// with the hero flag and a transform, as the combat systems find it. Null while no hero exists.
#pragma once

namespace engine {
class Transform;
}

namespace Units {

engine::Transform* HeroTransform();

}  // namespace Units
