// The leaderboard pop-up: rows of invented players around the player's place, the player's
// own row floating from the old place to the new one while its number counts.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Handle.h"

#include "Quorvel/LeaderBoardData.h"
#include "Quorvel/PlayerInfo.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine
namespace engine::ui {
class Label;
class ScrollView;
class RectTransform;
}  // namespace engine::ui

namespace Quorvel {

class Counter;
class Item;

class Popup : public engine::Component {
 public:
  void Show(int oldRank, int newRank, const std::string& playerName, std::function<void()> onComplete);
  // Back to its resting look before it is shown again.
  void ResetView();

  // The row the player's record lands on: near the top after a rise, near the bottom after a
  // fall, and never where a row above it would read a place below 1.
  static int PlayerIndex(bool isUp, int newRank, int rows);

  PlayerInfo CreatePlayerInfo() const;
  const std::vector<engine::Handle<Item>>& rows() const { return allLeaders; }
  Item* floatingRow() const { return playerItem.get(); }
  engine::Transform* panel() const { return popup.get(); }
  const LeaderBoardData* Data() const { return data.asset; }

  void VisitFields(engine::FieldReader& fields) override;

 private:
  engine::AssetRef<LeaderBoardData> data;
  engine::Handle<engine::ui::Label> title;
  engine::Handle<Counter> playerRankCounter;
  engine::Handle<Item> playerItem;
  engine::Handle<engine::SceneObject> playerItemContainer;
  std::vector<engine::Handle<Item>> allLeaders;
  engine::Handle<engine::Transform> popup;
  engine::Handle<engine::ui::ScrollView> scrollView;
  engine::Handle<engine::ui::RectTransform> contentRect;
};

}  // namespace Quorvel
