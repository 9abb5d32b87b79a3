// A magnet on the ground: every crystal and coin lying about flies to the hero.
#pragma once

#include "Scripts/Collectables/Collectable.h"

namespace Collectables {

class MagnetCollectable : public Collectable {
public:
    void CollectableUse() override;
};

}  // namespace Collectables
