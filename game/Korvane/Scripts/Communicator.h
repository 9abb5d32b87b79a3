// The game-wide event hub: game start, win and loss are raised through it.
// A single instance, found in the scene on first use or made then and kept across loads.
#pragma once

#include "engine/Component.h"

namespace Korvane::Scripts {

// The least the game loop needs so far: the three events the states raise, recorded
// and delivered to nobody yet.
class Communicator : public engine::Component {
 public:
  static Communicator& Instance();

  void StartLevel();
  void Win();
  void Lose();
};

}  // namespace Korvane::Scripts
