// The container under which projectiles, buddies and what bosses spawn are placed; emptied at
// every hero choice.
#pragma once

#include "di/Di.h"
#include "engine/Handle.h"

namespace Projectilles {
class ProjectilesParent;
}

namespace Infrastructure::Services {

class ParentService {
public:
    using Interfaces = di::Interfaces<>;

    static constexpr const char* ProjectilesParentName = "ProjectilesParent";

    // Makes the container object in the running scene.
    ParentService();
    ParentService(const ParentService&) = delete;
    ParentService& operator=(const ParentService&) = delete;

    engine::Handle<Projectilles::ProjectilesParent> ProjectilesParent;

    void DestroyAllChildren();
};

}  // namespace Infrastructure::Services
