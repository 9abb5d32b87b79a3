// A ranged enemy's shot: switching its object on launches it in a straight line at where its
// target stood, it reports the first solid body it touches and ends there, or when its time runs out.
#pragma once

#include <functional>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace Projectilles {

class EffectProjectile : public engine::Component {
public:
    // What it flies at; read when it is launched, so a target that moves away is missed.
    engine::Handle<engine::SceneObject> Target;
    // The hit's transform; the shot has ended by then.
    std::function<void(engine::Transform&)> OnCollision;

    bool inFlight() const { return _inFlight; }
    float speed() const { return _speed; }

    void OnEnable() override;
    void OnFrame() override;
    void OnTriggerEnter(engine::Component& other) override;
    void VisitFields(engine::FieldReader& fields) override;

private:
    void End();

    float _speed = 12.f;     // metres per second
    float _lifetime = 2.5f;  // seconds of game time before a miss ends
    engine::Vec3 _direction{0, 0, 1};
    float _age = 0;
    bool _inFlight = false;
};

}  // namespace Projectilles
