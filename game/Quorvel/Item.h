// One row of the leaderboard pop-up: a flag, a name and a place.
#pragma once

#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Handle.h"
#include "engine/Math.h"

#include "Quorvel/PlayerInfo.h"

namespace engine {
class SceneObject;
}
namespace engine::ui {
class Image;
class Label;
}  // namespace engine::ui

namespace Quorvel {

class Counter;

class Item : public engine::Component {
 public:
  void Initialize();
  void SetPlayerInfo(const PlayerInfo& info);
  void SetRank(int rank);
  void SetIconColor(engine::Color color);
  void HideContent();
  void ShowContent();

  const PlayerInfo& playerInfo() const { return _info; }
  int rank() const;
  bool contentShown() const;
  // Null when the counter is unset or gone.
  Counter* placeCounter() const { return _placeCounter.get(); }

  void VisitFields(engine::FieldReader& fields) override;

 private:
  // contentShown reads this object's own active flag, so it can be true while a parent is
  // inactive.
  engine::Handle<engine::SceneObject> _content;
  engine::Handle<engine::ui::Image> _icon;
  engine::Handle<engine::ui::Label> _username;
  engine::Handle<Counter> _placeCounter;
  // The last record given to SetPlayerInfo, kept even when the label or the icon is missing; its
  // strings are empty until then.
  PlayerInfo _info;
};

}  // namespace Quorvel
