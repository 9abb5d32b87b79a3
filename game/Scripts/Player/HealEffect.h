// The hero's heal particle, played with every heal text.
#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine {
class ParticleSystem;
}

namespace Player {

class HealEffect : public engine::Component {
public:
    // Nothing when the hero has no heal particle.
    void PlayHealEffect();

    void VisitFields(engine::FieldReader& fields) override;

private:
    engine::Handle<engine::ParticleSystem> _heal;
};

}  // namespace Player
