// One card of the hero choice's grid: a variant shown owned (picture, description, maybe the
// "new" mark) or locked. Clicking an owned card chooses its variant.
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Handle.h"

namespace engine {
class SceneObject;
}
namespace engine::ui {
class Button;
class Image;
class Label;
}  // namespace engine::ui
namespace Infrastructure::StaticData {
class PlayerVariant;
}

namespace Infrastructure::Services::PlayerChoose {

class PlayerChooseService;

class PlayerChoosePlate : public engine::Component {
 public:
  // Locked: the closed picture, no description.
  void Set(const StaticData::PlayerVariant& variant);
  // Owned: the open picture and the description; `isNew` while it was never chosen.
  void ShowAsBought(const StaticData::PlayerVariant& variant, PlayerChooseService& playerChooseService, bool isNew);
  // The background of the variant chosen now.
  void ShowSelected();
  // The card's button: chooses the variant when it is owned.
  void Select();

  const StaticData::PlayerVariant* playerVariant() const { return _playerVariant; }
  bool bought() const { return _bought; }
  bool showsNew() const;
  bool showsLocked() const;
  engine::ui::Button* button() const { return _button.get(); }

  void VisitFields(engine::FieldReader& fields) override;
  void OnCreate() override;

 private:
  const StaticData::PlayerVariant* _playerVariant = nullptr;
  engine::Handle<PlayerChooseService> _playerChooseService;
  bool _bought = false;
  engine::Handle<engine::ui::Image> _icon;
  engine::Handle<engine::ui::Label> _description;
  engine::Handle<engine::SceneObject> _lockedObject;
  engine::Handle<engine::SceneObject> _newText;
  engine::Handle<engine::ui::Image> _background;
  std::string _selected;
  engine::Handle<engine::ui::Button> _button;
};

}  // namespace Infrastructure::Services::PlayerChoose
