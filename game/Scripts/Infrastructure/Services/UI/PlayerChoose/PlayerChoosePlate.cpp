/*
 * Shows one hero variant as a card and passes a click on it to the choice screen. A card is filled
 * by either Set or ShowAsBought, which also decide whether Select does anything; ShowSelected
 * comes on top of that.
 */
#include "Scripts/Infrastructure/Services/UI/PlayerChoose/PlayerChoosePlate.h"

#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/ui/Ui.h"

#include "Scripts/Infrastructure/Services/UI/ObjectSwitch.h"
#include "Scripts/Infrastructure/Services/UI/PlayerChoose/PlayerChooseService.h"
#include "Scripts/Infrastructure/StaticData/PlayerVariants/PlayerVariant.h"

namespace Infrastructure::Services::PlayerChoose {

ENGINE_REGISTER_COMPONENT(PlayerChoosePlate, "PlayerChoosePlate");

void PlayerChoosePlate::VisitFields(engine::FieldReader& fields) {
  fields("_icon", _icon)("_description", _description)("_lockedObject", _lockedObject)("_newText", _newText)(
      "_background", _background)("_selected", _selected)("_button", _button);
}

void PlayerChoosePlate::OnCreate() {
  // Bound once for both kinds of card; Select itself tells them apart.
  if (engine::ui::Button* button = _button.get()) button->onClick().Add([this] { Select(); });
}

void PlayerChoosePlate::Set(const StaticData::PlayerVariant& variant) {
  _playerVariant = &variant;
  // Dropping the service and the owned flag makes a click on a locked card do nothing.
  _playerChooseService = nullptr;
  _bought = false;
  if (engine::ui::Image* icon = _icon.get()) icon->SetSprite(variant.Price.CloseIcon);
  if (engine::ui::Label* description = _description.get()) description->object().SetActive(false);
  SetActive(_lockedObject, true);
  SetActive(_newText, false);
}

void PlayerChoosePlate::ShowAsBought(const StaticData::PlayerVariant& variant, PlayerChooseService& playerChooseService,
                                     bool isNew) {
  _playerVariant = &variant;
  _playerChooseService = &playerChooseService;
  _bought = true;
  SetActive(_newText, isNew);
  if (engine::ui::Image* icon = _icon.get()) icon->SetSprite(variant.Price.OpenIcon);
  if (engine::ui::Label* description = _description.get()) {
    description->SetText(variant.Price.Description);
    description->object().SetActive(true);
  }
  SetActive(_lockedObject, false);
}

// Nothing here puts the former background back; the service makes new cards on each refresh, so
// the mark does not linger.
void PlayerChoosePlate::ShowSelected() {
  if (engine::ui::Image* background = _background.get()) background->SetSprite(_selected);
}

void PlayerChoosePlate::Select() {
  if (!_bought || _playerVariant == nullptr) return;
  // SetPlayer rebuilds the grid and replaces this very card, so nothing should use the card after
  // the call.
  if (PlayerChooseService* service = _playerChooseService.get()) service->SetPlayer(*_playerVariant);
}

bool PlayerChoosePlate::showsNew() const { return Shows(_newText); }
bool PlayerChoosePlate::showsLocked() const { return Shows(_lockedObject); }

}  // namespace Infrastructure::Services::PlayerChoose
