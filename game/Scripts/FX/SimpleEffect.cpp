/*
 * Attaches a particle effect to a body and plays it, then stops and detaches it for the next use.
 */
#include "Scripts/FX/SimpleEffect.h"

#include "engine/Particles.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"

namespace FX {

ENGINE_REGISTER_COMPONENT(SimpleEffect, "SimpleEffect");

void SimpleEffect::OnCreate() { particleSystem(); }

engine::ParticleSystem* SimpleEffect::particleSystem() {
    // Searches again whenever the handle is empty; without a particle system the result is null,
    // and Activate and Deactivate then only change the parent.
    if (_particleSystem.get() == nullptr)
        _particleSystem = engine::Handle<engine::ParticleSystem>(object().GetComponentInChildren<engine::ParticleSystem>(true));
    return _particleSystem.get();
}

void SimpleEffect::Activate(engine::Transform& parent) {
    transform().SetParent(&parent, true);
    SetPosition(parent);
    if (engine::ParticleSystem* particles = particleSystem()) particles->Play();
}

void SimpleEffect::SetPosition(engine::Transform& parent) {
    const engine::Vec3 at = parent.position();
    // An effect at height 0.5 shown on a body at (3, 1, 4) goes to (3, 0.5, 4).
    transform().SetPosition({at.x, transform().position().y, at.z});
}

void SimpleEffect::Deactivate() {
    if (engine::ParticleSystem* particles = particleSystem()) particles->Stop();
    transform().SetParent(nullptr, true);
}

}  // namespace FX
