// How a level ended, as the level-finish event reports it.
#pragma once

namespace Korvane::Scripts::Analytics {

enum class EndGameType { Win = 0, Lose = 1, Restart = 2, Leave = 3 };

}  // namespace Korvane::Scripts::Analytics
