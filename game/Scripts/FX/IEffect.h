// A pooled visual effect: shown attached to a body, then handed back to its pool.
// The effect pool and the combat world's effect systems know effects only through this.
#pragma once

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

}  // namespace FX
