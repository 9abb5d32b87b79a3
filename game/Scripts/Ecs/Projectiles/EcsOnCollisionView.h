// The scene side of a pooled projectile: the entity it stands for and what to do with the
// entity of each body it touches.
#pragma once

#include <functional>

#include "ecs/Entity.h"
#include "engine/Component.h"

namespace engine {
class Transform;
}

namespace Ecs::Projectiles {

class EcsOnCollisionView : public engine::Component {
public:
    using ContactAction = std::function<void(ecs::Entity)>;

    engine::Transform& GetTransform() { return transform(); }
    void InjectEntity(ecs::Entity entity) { _entity = entity; }
    ecs::Entity entity() const { return _entity; }

    // Kept until replaced, also across uses of the pooled object.
    const ContactAction& OnContactAction() const { return _onContactAction; }
    void SetOnContactAction(ContactAction action) { _onContactAction = std::move(action); }

    void OnCollisionEnter(engine::Component& other) override;
    void OnTriggerEnter(engine::Component& other) override;

private:
    void Touch(engine::Component& other) const;

    ecs::Entity _entity;
    ContactAction _onContactAction;
};

}  // namespace Ecs::Projectiles
