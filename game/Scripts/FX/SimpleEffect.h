// A pooled particle effect shown on a body: attached to it at the body's x and z and played,
// then stopped and detached when it goes back to the effect pool.
#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"

#include "Scripts/FX/IEffect.h"

namespace engine {
class ParticleSystem;
class Transform;
}  // namespace engine

namespace FX {

class SimpleEffect : public engine::Component, public IEffect {
public:
    void Activate(engine::Transform& parent) override;
    void Deactivate() override;
    // The parent's x and z, this effect's own height.
    void SetPosition(engine::Transform& parent);

    engine::ParticleSystem* particleSystem();

    void OnCreate() override;

private:
    engine::Handle<engine::ParticleSystem> _particleSystem;
};

}  // namespace FX
