/*
 * Shifts the body _distance units along its own forward direction each time it enters a trigger
 * tagged InstObstacleTag; other tags are ignored.
 */
#include "Scripts/Boss/SpawnTeleporter.h"

#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"

namespace Boss {

ENGINE_REGISTER_COMPONENT(SpawnTeleporter, "SpawnTeleporter");

void SpawnTeleporter::VisitFields(engine::FieldReader& fields) { fields("_distance", _distance); }

void SpawnTeleporter::OnTriggerEnter(engine::Component& other) {
    if (!other.object().CompareTag(InstObstacleTag)) return;
    transform().SetPosition(transform().position() + transform().forward() * _distance);
}

}  // namespace Boss
