// A chest on the ground: taken right by the hero, it opens the chest screen.
#pragma once

#include "Scripts/Collectables/Collectable.h"

namespace Collectables {

class ChestCollectable : public Collectable {
public:
    void SetParametres() {}

    void CollectableUse() override;
};

}  // namespace Collectables
