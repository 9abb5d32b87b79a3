// The blade of a melee light saber: every body with a combat-world entity that it touches
// takes a fixed hit, with the hero's modifiers.
#pragma once

#include "engine/Component.h"

namespace Skills {

class LightSaberBehaviour : public engine::Component {
public:
    static constexpr float Damage = 100.f;

    void OnTriggerEnter(engine::Component& other) override;
};

}  // namespace Skills
