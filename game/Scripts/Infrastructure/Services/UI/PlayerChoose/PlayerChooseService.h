// The start screen: the hero-variant cards and the chosen hero.
// Shown while the hero-choice state is active.
#pragma once

#include <string>
#include <vector>

#include "di/Di.h"
#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Handle.h"

#include "Scripts/Infrastructure/Services/IControlFromState.h"

namespace engine {
class SceneObject;
}
namespace engine::ui {
class Button;
class Canvas;
class Image;
class Label;
}  // namespace engine::ui
namespace Infrastructure::Factories {
class PlayerFactory;
}
namespace Infrastructure::StaticData {
class PlayerVariant;
class PlayerVariantsOrder;
}  // namespace Infrastructure::StaticData
namespace Infrastructure::Services {
class PersistentProgressService;
class PurchasedVariants;
}  // namespace Infrastructure::Services

namespace Infrastructure::Services::BonusStats {
class BonusStatsService;
}

namespace Infrastructure::Services::PlayerChoose {

class PlayerChoosePlate;

class PlayerChooseService : public engine::Component, public IControlFromState {
 public:
  using Interfaces = di::Interfaces<IControlFromState>;

  static constexpr const char* CounterFormat = "<color=#00C0FF>{0}</color> of <color=#00C0FF>{1}</color>";

  void Construct(PersistentProgressService& persistentProgressService, Factories::PlayerFactory& playerFactory);

  // Shows the screen with the hero chosen last.
  void Enable() override;
  void Disable() override;
  // Makes the variant's hero, closes the grid and remembers the choice as owned and played.
  void SetPlayer(const StaticData::PlayerVariant& variant);
  // The new mark, the counter and every card, rebuilt from the saved record.
  void RefreshPlates();
  // The grid of cards over the chosen hero's panel.
  void OpenCharacters();

  // The variant Enable starts from: the one chosen last, else the first owned, else the first.
  const StaticData::PlayerVariant* LastPlayedVariant() const;
  // The counter's text for the saved record.
  static std::string CounterText(const PurchasedVariants& variants);

  bool isShown() const;
  // The cards of the last refresh, in the order's order.
  const std::vector<engine::Handle<PlayerChoosePlate>>& plates() const { return _plates; }

  void VisitFields(engine::FieldReader& fields) override;
  void OnCreate() override;

 private:
  engine::Handle<engine::ui::Canvas> _canvas;
  const StaticData::PlayerVariantsOrder* _playerVariantsOrder = nullptr;
  engine::Handle<engine::ui::Image> _actualPlayerImage;
  engine::Handle<engine::SceneObject> _currentPlayerPlate;
  engine::Handle<engine::SceneObject> _charactersPanelGrid;
  engine::TemplateRef _playerChoosePlate;
  engine::Handle<engine::SceneObject> _raycastBlocker;
  engine::Handle<engine::SceneObject> _iconNew;
  engine::Handle<engine::ui::Label> _characterCounter;
  engine::Handle<engine::ui::Button> _openCharactersButton;
  engine::Handle<BonusStats::BonusStatsService> _bonusStatsService;

  PersistentProgressService* _persistentProgressService = nullptr;
  Factories::PlayerFactory* _playerFactory = nullptr;
  std::vector<engine::Handle<PlayerChoosePlate>> _plates;
};

}  // namespace Infrastructure::Services::PlayerChoose
