// One spiral bullet: it hurts every body it enters and flies on.
#pragma once

#include "engine/Component.h"

namespace Skills::BossSkills::SpiralBullets {

class SpiralBullet : public engine::Component {
public:
    void SetParameters(float damage) { _damage = damage; }
    float damage() const { return _damage; }
    void OnTriggerEnter(engine::Component& other) override;

private:
    float _damage = 0.f;
};

}  // namespace Skills::BossSkills::SpiralBullets
