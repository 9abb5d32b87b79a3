/*
 * Fills the leaderboard rows and animates a change of place. Show first writes every row with an
 * invented player, then puts the real player over one of them and hides that row's content while
 * the floating row stands in. Once the panel has grown to full size, the scroll and the count
 * start together. The scroll tween is owned by the scroll view and the panel tween by this
 * component, because TwAnimation keeps one tween per owner. The finish step, handed to the
 * counter, swaps the floating row for the real one.
 */
#include "Quorvel/Popup.h"

#include <algorithm>

#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/ui/Ui.h"

#include "Quorvel/Counter.h"
#include "Quorvel/Item.h"
#include "Quorvel/TwAnimation.h"

namespace Quorvel {

ENGINE_REGISTER_COMPONENT(Popup, "Popup");

void Popup::VisitFields(engine::FieldReader& fields) {
  fields("data", data)("title", title)("playerRankCounter", playerRankCounter)("playerItem", playerItem)(
      "playerItemContainer", playerItemContainer)("allLeaders", allLeaders)("popup", popup)("scrollView", scrollView)(
      "contentRect", contentRect);
}

int Popup::PlayerIndex(bool isUp, int newRank, int rows) {
  // With 10 rows, a rise to 50 gives row 2 and a fall to 50 gives row 7. A fall to 3 is cut from 7
  // to 2, so the top row reads place 1. The clamp also covers short or empty lists, giving 0 when
  // there are no rows.
  const int index = isUp ? (newRank > 2 ? 2 : newRank - 1) : rows - 3;
  return std::clamp(std::min(index, newRank - 1), 0, std::max(rows - 1, 0));
}

// Name and flag are drawn separately and with no memory of earlier draws, so rows may repeat them.
// An empty list leaves its field empty.
PlayerInfo Popup::CreatePlayerInfo() const {
  PlayerInfo info;
  if (!data) return info;
  engine::Random& random = engine::Random::Shared();
  const std::vector<std::string>& names = data->Usernames();
  if (!names.empty()) info.Username = names[static_cast<std::size_t>(random.Range(0, static_cast<int>(names.size())))];
  if (!data->countries.empty())
    info.Country = data->countries[static_cast<std::size_t>(random.Range(0, static_cast<int>(data->countries.size())))];
  return info;
}

void Popup::ResetView() {
  // Zero scale keeps the panel unseen in the frame between activation and the start of the
  // appearing tween.
  if (engine::Transform* panel = popup.get()) panel->SetLocalScale(engine::Vec3(0.f));
  // The same 0.5 is the start of the scroll tween in Show, so the list does not jump.
  if (engine::ui::ScrollView* scroll = scrollView.get()) scroll->SetVerticalNormalizedPosition(0.5f);
  for (const engine::Handle<Item>& row : allLeaders)
    if (Item* item = row.get()) item->Initialize();
  if (Item* floating = playerItem.get()) {
    floating->Initialize();
    floating->object().SetActive(false);
  }
}

void Popup::Show(int oldRank, int newRank, const std::string& playerName, std::function<void()> onComplete) {
  // A smaller number is a better place, and an unchanged place counts as a rise.
  const bool isUp = newRank <= oldRank;
  if (engine::ui::Label* heading = title.get()) heading->SetText(data ? data->popupTitle : "");
  PlayerInfo player;
  player.Username = playerName;
  if (data) player.Country = isUp ? data->rankUpSprite : data->rankDownSprite;
  const engine::Color tint = data ? (isUp ? data->rankUpColor : data->rankDownColor) : engine::Color(1.f);

  const int rows = static_cast<int>(allLeaders.size());
  const int index = PlayerIndex(isUp, newRank, rows);
  for (int i = 0; i < rows; ++i) {
    Item* row = allLeaders[static_cast<std::size_t>(i)].get();
    if (!row) continue;
    row->Initialize();
    row->SetPlayerInfo(CreatePlayerInfo());
    // A new rank of 50 at index 2 numbers the rows 48, 49, 50, 51 and so on.
    row->SetRank(newRank - index + i);
  }
  Item* target = rows > 0 ? allLeaders[static_cast<std::size_t>(index)].get() : nullptr;
  Item* floating = playerItem.get();
  if (floating) {
    floating->object().SetActive(true);
    floating->SetPlayerInfo(player);
    floating->SetIconColor(tint);
    floating->SetRank(oldRank);
  }
  // The row gets its final record now but stays hidden, so it is ready when the finish step
  // reveals it.
  if (target) {
    target->SetPlayerInfo(player);
    target->SetRank(newRank);
    target->HideContent();
  }
  if (Counter* counter = playerRankCounter.get()) counter->SetCountQuiet(oldRank);

  const float appear = data ? data->popupAppearDuration : 0.f;
  const float count = data ? data->rankCounterAnimationDuration : 0.f;
  engine::Handle<Item> targetHandle(target);
  engine::Handle<Item> floatingHandle(floating);
  auto finish = [targetHandle, floatingHandle, onComplete = std::move(onComplete)] {
    if (Item* row = floatingHandle.get()) row->object().SetActive(false);
    if (Item* row = targetHandle.get()) row->ShowContent();
    if (onComplete) onComplete();
  };
  // Without mutable the captured finish would be const, and the std::move below would copy it
  // instead of moving it.
  auto counting = [this, oldRank, newRank, isUp, count, finish = std::move(finish)]() mutable {
    if (engine::ui::ScrollView* scroll = scrollView.get()) {
      engine::Handle<engine::ui::ScrollView> handle(scroll);
      TwAnimation::Value(
          *scroll, 0.5f, isUp ? 1.f : 0.f,
          [handle](float at) {
            if (engine::ui::ScrollView* live = handle.get()) live->SetVerticalNormalizedPosition(at);
          },
          count);
    }
    Counter* counter = playerRankCounter.get();
    // With no counter to wait for, finish has to run here, or the player's row would stay hidden
    // and onComplete would not run.
    if (!counter) {
      finish();
      return;
    }
    counter->duration = count;
    counter->SetCountQuiet(oldRank);
    counter->SetCount(newRank, std::move(finish));
  };
  engine::Handle<engine::Transform> panelHandle(popup.get());
  TwAnimation::Value(
      *this, 0.f, 1.f,
      [panelHandle](float scale) {
        if (engine::Transform* panel = panelHandle.get()) panel->SetLocalScale(engine::Vec3(scale));
      },
      appear, 0.f, std::move(counting));
}

}  // namespace Quorvel
