/*
 * Sets one name and eases the row's scale and opacity to the player's look or the others'.
 */
#include "Korvane/UI/LeaderBoard/SmallLeaderBoardItem.h"

#include "tween/Tween.h"

namespace Korvane {

ENGINE_REGISTER_COMPONENT(SmallLeaderBoardItem, "SmallLeaderBoardItem");

void SmallLeaderBoardItem::Set(const std::string& playerName, bool isPlayer) {
  if (auto* name = _name.get()) {
    name->SetRichText(false);
    name->SetText(playerName);
  }
  // A row that already has the player's look keeps it, along with any tween still running; only
  // the name changes.
  if (_isPlayer && isPlayer) return;
  if (_isPlayer) tween::Kill(&transform());
  _isPlayer = isPlayer;
  const float alpha = isPlayer ? 1.f : kOtherAlpha;
  if (engine::ui::CanvasGroup* group = _canvasGroup) {
    tween::To([group] { return group->alpha(); }, [group](float a) { group->SetAlpha(a); }, alpha, kSeconds)
        .SetTarget(group)
        .LinkTo(*this);
  }
  tween::Scale(transform(), isPlayer ? kPlayerScale : 1.f, kSeconds);
}

}  // namespace Korvane
