// One square ground tile of the endless floor.
#pragma once

#include "engine/Component.h"

namespace Infrastructure::Services {

class Chunk : public engine::Component {
public:
    // Authoring aid: moves the children so that the centre of their renderers' combined bounds,
    // taken together with the tile's own position, comes to the tile's position.
    void Centralize();
};

}  // namespace Infrastructure::Services
