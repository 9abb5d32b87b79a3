/*
 * Passes the renderer's view callbacks on to the pick-up it belongs to, which keeps the count
 * itself.
 */
#include "Scripts/Collectables/CollectablesVisibility.h"

#include "engine/Fields.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"

#include "Scripts/Collectables/Collectable.h"

namespace Collectables {

ENGINE_REGISTER_COMPONENT(CollectablesVisibility, "CollectablesVisibility");

void CollectablesVisibility::VisitFields(engine::FieldReader& fields) { fields("_collectable", _collectable); }

void CollectablesVisibility::OnCreate() {
    // A pick-up set in the fields wins; the search up the hierarchy runs only when the handle is
    // empty.
    if (!_collectable) _collectable = object().GetComponentInParent<Collectable>();
}

void CollectablesVisibility::OnBecameVisible() {
    if (Collectable* collectable = _collectable.get()) collectable->AddVisible();
}

void CollectablesVisibility::OnBecameInvisible() {
    if (Collectable* collectable = _collectable.get()) collectable->RemoveVisible();
}

}  // namespace Collectables
