/*
 * Keeps a label equal to the banked coins plus the coins of the run. OnStart subscribes to both
 * values, and whichever of them changes, the whole sum is read again from the record and written
 * by Show.
 */
#include "Scripts/Infrastructure/Services/UI/Money/MoneyScreen.h"

#include <string>

#include "engine/Resources.h"
#include "engine/ui/Ui.h"

#include "Scripts/Infrastructure/Services/SaveLoad/PersistentProgressService.h"

namespace Infrastructure::Services::Money {

ENGINE_REGISTER_COMPONENT(MoneyScreen, "MoneyScreen");
[[maybe_unused]] static const bool kMoneyScreenInjectable = di::RegisterInjectable<MoneyScreen>();

void MoneyScreen::VisitFields(engine::FieldReader& fields) { fields("_text", _text); }

void MoneyScreen::Construct(PersistentProgressService& progressService) { _progressService = &progressService; }

GameStats& MoneyScreen::gameStats() const { return _progressService->Progress().GameStats; }

void MoneyScreen::OnStart() {
    if (_progressService == nullptr) return;
    // Dropping earlier subscriptions keeps a second start from doubling the updates. The callback
    // ignores the number it is given, since that is just one half of the sum: a bank of 200 and 15
    // run coins read 215.
    _subscriptions.Dispose();
    // Each subscription shows the bank alone first, then at once the sum it delivers.
    auto refresh = [this](int) { Show(gameStats().Coins.Value() + gameStats().LevelCoins.Value()); };
    Show(gameStats().Coins.Value());
    gameStats().LevelCoins.Subscribe(refresh).AddTo(_subscriptions);
    Show(gameStats().Coins.Value());
    gameStats().Coins.Subscribe(refresh).AddTo(_subscriptions);
}

void MoneyScreen::Show(int coins) {
    if (engine::ui::Label* label = _text.get()) label->SetText(std::to_string(coins));
}

}  // namespace Infrastructure::Services::Money
