/*
 * Prepares the tuning data for use: the names are parsed into a cache on demand, and negative
 * durations or a reversed initial rank range are put right after loading.
 */
#include "Quorvel/LeaderBoardData.h"

#include <algorithm>
#include <sstream>

namespace Quorvel {

const std::vector<std::string>& LeaderBoardData::Usernames() const {
  // An empty cache counts as not parsed yet, so a text with only blank lines is read again on each
  // call.
  if (!_usernames.empty() || !usernamesText) return _usernames;
  std::istringstream lines(usernamesText->text);
  for (std::string line; std::getline(lines, line);) {
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
    if (!line.empty()) _usernames.push_back(line);
  }
  return _usernames;
}

void LeaderBoardData::OnLoaded() {
  for (float* duration : {&rankCounterAnimationDuration, &popupAppearDuration, &popupDisappearDuration})
    *duration = std::max(*duration, 0.f);
  if (minInitialRankPosition > maxInitialRankPosition) std::swap(minInitialRankPosition, maxInitialRankPosition);
}

}  // namespace Quorvel
