#include "Scripts/Ecs/Projectiles/EcsOnCollisionView.h"

#include "engine/Resources.h"
#include "engine/SceneObject.h"

#include "Scripts/Enemy/EntityHolder.h"

namespace Ecs::Projectiles {

ENGINE_REGISTER_COMPONENT(EcsOnCollisionView, "EcsOnCollisionView");

void EcsOnCollisionView::OnCollisionEnter(engine::Component& other) { Touch(other); }
void EcsOnCollisionView::OnTriggerEnter(engine::Component& other) { Touch(other); }

void EcsOnCollisionView::Touch(engine::Component& other) const {
    // The holder sits on the object that owns the collider.
    const Enemy::EntityHolder* holder = other.object().GetComponent<Enemy::EntityHolder>();
    if (holder == nullptr || !_onContactAction) return;
    // A copy: the action may replace itself.
    const ContactAction action = _onContactAction;
    action(holder->EcsEntity);
}

}  // namespace Ecs::Projectiles
