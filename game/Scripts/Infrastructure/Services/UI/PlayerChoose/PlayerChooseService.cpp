/*
 * Runs the hero choice: it makes the chosen hero, records the choice and rebuilds the cards from
 * that record. Enable picks a starting variant and sends it through SetPlayer, the same path a
 * click on an owned card takes. SetPlayer writes the saved record first and then calls
 * RefreshPlates, which reads it for the mark, the counter and the cards. Construct and OnCreate
 * must both have run before Enable can choose a hero.
 */
#include "Scripts/Infrastructure/Services/UI/PlayerChoose/PlayerChooseService.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/ui/Ui.h"

#include "Scripts/Infrastructure/AssetData/AssetPath.h"
#include "Scripts/Infrastructure/Factories/PlayerFactory.h"
#include "Scripts/Infrastructure/Services/SaveLoad/PersistentProgressService.h"
#include "Scripts/Infrastructure/Services/UI/BonusStats/BonusStatsService.h"
#include "Scripts/Infrastructure/Services/UI/ObjectSwitch.h"
#include "Scripts/Infrastructure/Services/UI/PlayerChoose/PlayerChoosePlate.h"
#include "Scripts/Infrastructure/StaticData/PlayerVariants/PlayerVariantsOrder.h"

namespace Infrastructure::Services::PlayerChoose {

ENGINE_REGISTER_COMPONENT(PlayerChooseService, "PlayerChooseService");
[[maybe_unused]] static const bool kPlayerChooseServiceInjectable = di::RegisterInjectable<PlayerChooseService>();

namespace {

// An id missing from the map counts as false. Looking it up with find adds no entry, which matters
// because the counter's total is the size of such a map.
bool IsTrue(const std::map<std::string, bool>& entries, const std::string& id) {
  auto found = entries.find(id);
  return found != entries.end() && found->second;
}

}  // namespace

void PlayerChooseService::VisitFields(engine::FieldReader& fields) {
  fields("_actualPlayerImage", _actualPlayerImage)("_currentPlayerPlate", _currentPlayerPlate)(
      "_charactersPanelGrid", _charactersPanelGrid)("_playerChoosePlate", _playerChoosePlate)(
      "_raycastBlocker", _raycastBlocker)("_iconNew", _iconNew)("_characterCounter", _characterCounter)(
      "_openCharactersButton", _openCharactersButton);
}

void PlayerChooseService::Construct(PersistentProgressService& persistentProgressService,
                                    Factories::PlayerFactory& playerFactory) {
  _persistentProgressService = &persistentProgressService;
  _playerFactory = &playerFactory;
}

void PlayerChooseService::OnCreate() {
  _canvas = object().GetComponent<engine::ui::Canvas>();
  _playerVariantsOrder =
      &engine::Resources::Shared().Load<StaticData::PlayerVariantsOrder>(AssetData::AssetPath::PlayerVariantsOrder);
  if (engine::ui::Button* open = _openCharactersButton.get()) open->onClick().Add([this] { OpenCharacters(); });
  _bonusStatsService = object().GetComponentInChildren<BonusStats::BonusStatsService>(true);
}

// Disable switches off the canvas and not the object, so both are checked; without a canvas the
// object alone decides.
bool PlayerChooseService::isShown() const {
  const engine::ui::Canvas* canvas = _canvas.get();
  return object().activeInHierarchy() && (canvas == nullptr || canvas->enabled());
}

void PlayerChooseService::Enable() {
  if (engine::ui::Canvas* canvas = _canvas.get()) canvas->SetEnabled(true);
  // The canvas alone would not tell the panel it is shown again.
  if (BonusStats::BonusStatsService* bonusStats = _bonusStatsService.get()) bonusStats->Show();
  // Showing the screen thus already makes a hero and writes the record, before the player has
  // clicked anything.
  if (const StaticData::PlayerVariant* variant = LastPlayedVariant()) SetPlayer(*variant);
}

void PlayerChooseService::Disable() {
  if (BonusStats::BonusStatsService* bonusStats = _bonusStatsService.get()) bonusStats->Hide();
  if (engine::ui::Canvas* canvas = _canvas.get()) canvas->SetEnabled(false);
}

// A saved choice that names no shipped variant falls back to the first one owned, so a
// withdrawn variant never leaves the screen without a hero.
const StaticData::PlayerVariant* PlayerChooseService::LastPlayedVariant() const {
  // One pass finds all three candidates. With the order A, B, C and a saved id that matches none,
  // the result is C if C alone is owned, and A if nothing is. A match on the saved id wins at
  // once, without a look at whether it is owned. Null means no loaded order, no progress or no
  // usable entry.
  if (_playerVariantsOrder == nullptr || _persistentProgressService == nullptr) return nullptr;
  const PurchasedVariants& saved = _persistentProgressService->Progress().PurchasedVariants;
  const auto& order = _playerVariantsOrder->PlayerVariants;
  const StaticData::PlayerVariant* firstOwned = nullptr;
  const StaticData::PlayerVariant* first = nullptr;
  for (const auto& ref : order) {
    const StaticData::PlayerVariant* variant = ref.asset;
    if (variant == nullptr) continue;
    if (variant->UniqueId == saved.LastPlayedId) return variant;
    if (first == nullptr) first = variant;
    if (firstOwned == nullptr && IsTrue(saved.PurchasedVariant, variant->UniqueId)) firstOwned = variant;
  }
  return firstOwned != nullptr ? firstOwned : first;
}

// The variant must outlive the call, as cards and lookups point to the shared asset. A click
// reaches this from a card that the refresh at the end replaces.
void PlayerChooseService::SetPlayer(const StaticData::PlayerVariant& variant) {
  if (engine::ui::Image* image = _actualPlayerImage.get()) image->SetSprite(variant.Price.OpenIcon);
  _playerFactory->Create(variant);
  SetActive(_charactersPanelGrid, false);
  SetActive(_currentPlayerPlate, true);

  PurchasedVariants& saved = _persistentProgressService->Progress().PurchasedVariants;
  saved.LastPlayedId = variant.UniqueId;
  // Marks the variant owned whatever the record said, so the fallback of LastPlayedVariant becomes
  // an owned one too.
  saved.PurchasedVariant[variant.UniqueId] = true;
  saved.PlayedVariant[variant.UniqueId] = true;

  SetActive(_raycastBlocker, false);
  // Must follow the writes above, or the cards would show the previous choice and keep the "new"
  // mark on this one.
  RefreshPlates();
}

// Reverses the three switches SetPlayer makes. The cards are not rebuilt here; they are those of
// the last refresh.
void PlayerChooseService::OpenCharacters() {
  SetActive(_raycastBlocker, true);
  SetActive(_currentPlayerPlate, false);
  SetActive(_charactersPanelGrid, true);
}

std::string PlayerChooseService::CounterText(const PurchasedVariants& variants) {
  // Entries may be present but false, so they are counted by value: a record of A true, B false, C
  // true gives 2 of 3.
  const auto owned = std::count_if(variants.PurchasedVariant.begin(), variants.PurchasedVariant.end(),
                                   [](const auto& entry) { return entry.second; });
  std::string text = CounterFormat;
  auto put = [&text](const std::string& slot, const std::string& value) {
    const auto at = text.find(slot);
    if (at != std::string::npos) text.replace(at, slot.size(), value);
  };
  put("{0}", std::to_string(owned));
  // The total is the number of entries in the record, not the number of variants in the order.
  put("{1}", std::to_string(variants.PurchasedVariant.size()));
  return text;
}

void PlayerChooseService::RefreshPlates() {
  const PurchasedVariants& saved = _persistentProgressService->Progress().PurchasedVariants;
  SetActive(_iconNew, saved.HasAnyNewVariants());
  if (engine::ui::Label* counter = _characterCounter.get()) counter->SetText(CounterText(saved));

  engine::SceneObject* grid = _charactersPanelGrid.get();
  // Without a grid the mark and the counter are still up to date, but the cards and the list stay
  // as they were.
  if (grid == nullptr) return;
  // Destroyed at the end of the frame: switched off now so the layout and the refill below no
  // longer see them (a card's own click may have started this refresh).
  std::vector<PlayerChoosePlate*> old;
  grid->GetComponentsInChildren(old, true);
  for (PlayerChoosePlate* plate : old) {
    plate->object().SetActive(false);
    engine::Destroy(plate->object());
  }
  // Cleared before the check below, so a missing order or template leaves an empty list and not
  // handles to destroyed cards.
  _plates.clear();
  if (!_playerVariantsOrder || !_playerChoosePlate) return;

  engine::InstantiateArgs args;
  args.parent = &grid->transform();
  for (const auto& ref : _playerVariantsOrder->PlayerVariants) {
    const StaticData::PlayerVariant* variant = ref.asset;
    if (variant == nullptr) continue;
    engine::SceneObject& card = engine::Resources::Shared().Instantiate(*_playerChoosePlate.value, args);
    auto* plate = card.GetComponent<PlayerChoosePlate>();
    if (plate == nullptr) {
      // Removed at once, so the faulty card does not stay in the grid when the exception leaves
      // this method.
      engine::DestroyImmediate(card);
      throw std::runtime_error("the card template \"" + _playerChoosePlate.path + "\" has no PlayerChoosePlate");
    }
    // A variant the record does not list is shown locked: owning is never assumed.
    if (IsTrue(saved.PurchasedVariant, variant->UniqueId))
      plate->ShowAsBought(*variant, *this, !IsTrue(saved.PlayedVariant, variant->UniqueId));
    else
      plate->Set(*variant);
    // Compared by id with the record, which SetPlayer has already updated when it calls this.
    if (variant->UniqueId == saved.LastPlayedId) plate->ShowSelected();
    _plates.emplace_back(plate);
  }
}

}  // namespace Infrastructure::Services::PlayerChoose
