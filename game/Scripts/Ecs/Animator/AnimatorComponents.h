// The enemy's animator as the combat world drives it: stopped by stuns, resumed after them,
// and its speed following the body's.
#pragma once

#include "engine/Handle.h"

namespace engine {
class Animator;
}

namespace Ecs::Animator {

struct AnimatorContainer {
    engine::Handle<engine::Animator> Animator;
};

// Set the animator's speed back to 1.
struct ResumeAnimations {};

}  // namespace Ecs::Animator
