// The root under which skills, buddies and bosses place what they spawn, so that all of it can
// be cleared away at once.
#pragma once

#include "engine/Component.h"

namespace Projectilles {

class ProjectilesParent : public engine::Component {
public:
    // Every child object goes at the end of the frame.
    void DestroyChildren();
};

}  // namespace Projectilles
