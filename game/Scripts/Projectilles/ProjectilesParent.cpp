#include "Scripts/Projectilles/ProjectilesParent.h"

#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"

namespace Projectilles {

ENGINE_REGISTER_COMPONENT(ProjectilesParent, "ProjectilesParent");

void ProjectilesParent::DestroyChildren() {
    // What is destroyed may still be mid-callback this frame; the deferred destroy lets it finish.
    for (engine::Transform* child : transform().children()) engine::Destroy(child->object());
}

}  // namespace Projectilles
