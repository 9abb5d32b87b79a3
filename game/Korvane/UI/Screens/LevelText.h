// The level caption the template's screens share: "LEVEL " and the level the player is on.
#pragma once

#include <string>

#include "Korvane/Scripts/LevelInfoContainer.h"

namespace Korvane {

inline std::string LevelText() { return "LEVEL " + std::to_string(Scripts::LevelInfoContainer::CurrentUILevel); }

}  // namespace Korvane
