/*
 * Shifts a tile's children so that its visible geometry is centred on the tile.
 */
#include "Scripts/Infrastructure/Services/ChunkPositioner/Chunk.h"

#include <vector>

#include "engine/Camera.h"
#include "engine/Renderer.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"

namespace Infrastructure::Services {

ENGINE_REGISTER_COMPONENT(Chunk, "Chunk");

void Chunk::Centralize() {
    const engine::Vec3 origin = transform().position();
    // Starting from the tile's own position means that a tile without renderers gets a zero
    // offset.
    engine::Vec3 min = origin;
    engine::Vec3 max = origin;
    std::vector<engine::Renderer*> renderers;
    object().GetComponentsInChildren(renderers, true);
    for (engine::Renderer* renderer : renderers) {
        const engine::Bounds bounds = renderer->worldBounds();
        min = glm::min(min, bounds.min());
        max = glm::max(max, bounds.max());
    }
    // With the tile at x 0 and renderers from 2 to 6, the box is 0 to 6 and children move by -3.
    const engine::Vec3 offset = (min + max) * 0.5f - origin;
    for (engine::Transform* child : transform().children()) child->SetPosition(child->position() - offset);
}

}  // namespace Infrastructure::Services
