// One row's player on the leaderboard pop-up: a flag and a name.
#pragma once

#include <string>

namespace Quorvel {

struct PlayerInfo {
  std::string Country;  // flag sprite
  std::string Username;
};

}  // namespace Quorvel
