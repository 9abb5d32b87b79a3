/*
 * Fills one leaderboard row through handles to its scene parts: Popup gives it a player, a place
 * and an icon tint, then hides or shows its content. Each call looks its handle up afresh and
 * skips a part that is gone, so a row with a missing part still updates the others.
 */
#include "Quorvel/Item.h"

#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/ui/Ui.h"

#include "Quorvel/Counter.h"

namespace Quorvel {

ENGINE_REGISTER_COMPONENT(Item, "Item");

void Item::VisitFields(engine::FieldReader& fields) {
  fields("content", _content)("icon", _icon)("username", _username)("placeCounter", _placeCounter);
}

void Item::Initialize() {
  // A name is shown as typed: markup in it must not restyle the row.
  if (engine::ui::Label* name = _username.get()) name->SetRichText(false);
  // Undoes a tint left by an earlier SetIconColor, since the same row is set up again for each
  // show.
  if (engine::ui::Image* icon = _icon.get()) icon->SetColor({1.f, 1.f, 1.f, 1.f});
  ShowContent();
}

void Item::SetPlayerInfo(const PlayerInfo& info) {
  _info = info;
  if (engine::ui::Label* name = _username.get()) name->SetText(info.Username);
  if (engine::ui::Image* icon = _icon.get()) icon->SetSprite(info.Country);
}

void Item::SetRank(int rank) {
  if (Counter* counter = _placeCounter.get()) counter->SetCountQuiet(rank);
}

int Item::rank() const {
  const Counter* counter = _placeCounter.get();
  // Without a counter SetRank stores nothing either, so 0 means that no place is known.
  return counter ? counter->value() : 0;
}

void Item::SetIconColor(engine::Color color) {
  if (engine::ui::Image* icon = _icon.get()) icon->SetColor(color);
}

void Item::HideContent() {
  if (engine::SceneObject* content = _content.get()) content->SetActive(false);
}

void Item::ShowContent() {
  if (engine::SceneObject* content = _content.get()) content->SetActive(true);
}

bool Item::contentShown() const {
  const engine::SceneObject* content = _content.get();
  return content != nullptr && content->activeSelf();
}

}  // namespace Quorvel
