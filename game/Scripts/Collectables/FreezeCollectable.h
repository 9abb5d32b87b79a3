// A freeze on the ground: every live enemy stands still for a while and new waves wait.
#pragma once

#include "Scripts/Collectables/Collectable.h"

namespace Collectables {

class FreezeCollectable : public Collectable {
public:
    void CollectableUse() override;
};

}  // namespace Collectables
