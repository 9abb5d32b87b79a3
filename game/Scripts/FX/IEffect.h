// A pooled visual effect: shown attached to a body, then handed back to its pool.
// The effect pool and the combat world's effect systems know effects only through this.
#pragma once

#include "engine/Handle.h"

namespace engine {
class Transform;
}

namespace FX {

class IEffect {
public:
    virtual ~IEffect() = default;
    virtual void Activate(engine::Transform& parent) = 0;
    virtual void Deactivate() = 0;
};

// A weak handle on a pooled effect; effects are scene components, so it reads as gone with them.
inline engine::Handle<IEffect> EffectHandle(IEffect& effect) {
    auto* trackable = dynamic_cast<engine::Trackable*>(&effect);
    return trackable != nullptr ? engine::Handle<IEffect>(&effect, trackable->life()) : engine::Handle<IEffect>();
}

}  // namespace FX
