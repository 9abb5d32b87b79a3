// Projectile entities: the pooled object a projectile entity stands for, the point its
// transform faces every frame, and an eased straight move.
#pragma once

#include "engine/Handle.h"
#include "engine/Math.h"
#include "tween/Ease.h"

namespace Ecs::Projectiles {

class EcsOnCollisionView;

struct Projectile {
    engine::Handle<EcsOnCollisionView> ProjectileEntity;
};

// A straight move from start to end over the duration, eased; times are game seconds.
struct EaseMoving {
    engine::Vec3 StartPosition{0};
    engine::Vec3 EndPosition{0};
    float StartTime = 0;
    float Duration = 0;
    tween::Ease EaseType = tween::Ease::Linear;
    tween::EaseFunction EaseFunction = nullptr;
};

struct LookAt {
    engine::Vec3 Target{0};
};

}  // namespace Ecs::Projectiles
