/*
 * Announces an enemy's entry through one event shared by all bonuses, then destroys the bonus.
 */
#include "Scripts/Bonus.h"

#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"

#include "Scripts/Enemy/Unit.h"

ENGINE_REGISTER_COMPONENT(Bonus, "Bonus");

rx::Event<>& Bonus::OnSplit() {
    static rx::Event<> onSplit;
    return onSplit;
}

void Bonus::OnTriggerEnter(engine::Component& other) {
    // The destroyed check stops a second enemy from raising the event again.
    if (object().destroyed() || other.object().GetComponent<Enemy::Unit>() == nullptr) return;
    OnSplit().Invoke();
    engine::Destroy(object());
}
