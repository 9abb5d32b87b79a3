// The rank pop-up's owner: one per game, it writes the shown rank to its preference and shows
// and hides the leaderboard pop-up, made from its template when first needed.
#pragma once

#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Handle.h"
#include "engine/Routine.h"

#include "Quorvel/LeaderBoardData.h"

namespace Quorvel {

class Popup;

class Leaderboard : public engine::Component {
 public:
  static constexpr const char* PlayerRankKey = "quorvel.player.rank";
  static constexpr const char* DefaultData = "Leaderboard/LeaderBoardData";
  static constexpr const char* DefaultPopup = "UI/LeaderboardPopup";

  // The one in the scene; when none is placed, one is made with the shipped data and pop-up.
  static Leaderboard& Instance();
  static bool Exists();

  void Show(int oldRankPosition, int newRankPosition, const std::string& username, std::function<void()> onComplete);
  void Hide(std::function<void()> onComplete);

  // Not used by the game.
  int GetRank() const;
  void Reset();

  Popup* popup() const { return _popup.get(); }
  bool isShown() const;

  void VisitFields(engine::FieldReader& fields) override;
  void OnCreate() override;
  void OnDestroy() override;

 private:
  engine::Routine Showing(int oldRank, int newRank, std::string username, std::function<void()> onComplete);
  Popup& EnsurePopup();

  engine::AssetRef<LeaderBoardData> data;
  engine::TemplateRef leaderBoardPopup;
  engine::Handle<engine::SceneObject> eventSystem;
  engine::Handle<Popup> _popup;
  engine::RoutineHandle _showing;
};

}  // namespace Quorvel
