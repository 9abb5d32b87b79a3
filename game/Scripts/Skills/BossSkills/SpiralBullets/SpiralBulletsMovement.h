// A pair of spiral bullets: the pair turns half a round in each of two 2-s loops while its
// bullets slide apart along its axis, and goes when the second loop ends.
#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace Skills::BossSkills::SpiralBullets {

class SpiralBullet;

class SpiralBulletsMovement : public engine::Component {
public:
    static constexpr float LoopSeconds = 2.f;
    static constexpr int Loops = 2;
    // How far one loop turns the pair (the bullets draw a spiral out from the boss).
    static constexpr float LoopDegrees = 180.f;
    static constexpr float SlideDistance = 10.f;
    static constexpr float SlideSeconds = 6.f;

    void SetBulletsDamage(float damage);

    void OnCreate() override;
    void VisitFields(engine::FieldReader& fields) override;

private:
    engine::Handle<engine::Transform> _bulletTransform;
    engine::Handle<engine::Transform> _bullet1Transform;
    engine::Handle<SpiralBullet> _firstBullet;
    engine::Handle<SpiralBullet> _secondBullet;
    engine::Handle<engine::SceneObject> _parent;
};

}  // namespace Skills::BossSkills::SpiralBullets
