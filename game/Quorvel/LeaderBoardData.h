// The leaderboard pop-up's tuning: the invented players' names and flags, the title, the rise
// and fall marks and colours, the durations and the rank ranges.
#pragma once

#include <string>
#include <vector>

#include "engine/Fields.h"
#include "engine/Math.h"

namespace Quorvel {

// Text with one entry per line.
struct TextAsset {
  std::string text;
  void VisitFields(engine::FieldReader& f) { f("text", text); }
};

class LeaderBoardData {
 public:
  std::string playerName = "You";
  engine::AssetRef<TextAsset> usernamesText;
  std::vector<std::string> countries;  // flag sprites
  std::string popupTitle = "Leaderboard";
  std::string rankUpSprite;
  engine::Color rankUpColor{0.2f, 0.8f, 0.3f, 1.f};
  std::string rankDownSprite;
  engine::Color rankDownColor{0.9f, 0.25f, 0.2f, 1.f};
  float rankCounterAnimationDuration = 1.5f;
  float popupAppearDuration = 0.3f;
  float popupDisappearDuration = 0.2f;
  int minInitialRankPosition = 2000;
  int maxInitialRankPosition = 3000;
  int minRankDecrement = 50;
  int maxRankDecrement = 200;

  // The names, split from the text on first use; blank lines are dropped.
  const std::vector<std::string>& Usernames() const;

  void VisitFields(engine::FieldReader& f) {
    f("playerName", playerName)("usernamesText", usernamesText)("countries", countries)("popupTitle", popupTitle)(
        "rankUpSprite", rankUpSprite)("rankUpColor", rankUpColor)("rankDownSprite", rankDownSprite)(
        "rankDownColor", rankDownColor)("rankCounterAnimationDuration", rankCounterAnimationDuration)(
        "popupAppearDuration", popupAppearDuration)("popupDisappearDuration", popupDisappearDuration)(
        "minInitialRankPosition", minInitialRankPosition)("maxInitialRankPosition", maxInitialRankPosition)(
        "minRankDecrement", minRankDecrement)("maxRankDecrement", maxRankDecrement);
  }
  // Negative durations finish at once.
  void OnLoaded();

 private:
  mutable std::vector<std::string> _usernames;
};

}  // namespace Quorvel
