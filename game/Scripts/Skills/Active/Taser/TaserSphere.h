// The splash of a lightning hit: a small sphere at the struck enemy that grows in 0.2 s and,
// for its 0.9 s, damages every body with an entity that it touches.
#pragma once

#include "Scripts/Skills/GrowingSphere.h"

namespace Skills::Active {

class TaserSphere : public GrowingSphere {
public:
    static constexpr float SplashGrowSeconds = 0.2f;
    static constexpr float SplashLifeSeconds = 0.9f;

    void Splash(float damage, float radius);

    float damage() const { return _damage; }

protected:
    void OnContact(engine::Component& other) override;

private:
    float _damage = 0.f;
};

}  // namespace Skills::Active
