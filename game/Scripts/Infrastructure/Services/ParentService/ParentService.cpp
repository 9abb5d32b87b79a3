/*
 * Makes a named scene object on construction and keeps a handle to its ProjectilesParent
 * component, which does the clearing.
 */
#include "Scripts/Infrastructure/Services/ParentService/ParentService.h"

#include "engine/SceneManager.h"
#include "engine/SceneObject.h"

#include "Scripts/Projectilles/ProjectilesParent.h"

namespace Infrastructure::Services {

ParentService::ParentService() {
    ProjectilesParent = &engine::CreateObject(ProjectilesParentName).AddComponent<Projectilles::ProjectilesParent>();
}

void ParentService::DestroyAllChildren() {
    // Does nothing once the container object is gone.
    if (Projectilles::ProjectilesParent* parent = ProjectilesParent.get()) parent->DestroyChildren();
}

}  // namespace Infrastructure::Services
