/*
 * Pays a coin reward once, at one, two or three times its amount. The buttons lead to Claim, which
 * pays at once or goes through a rewarded video, and both ways end in Pay, which credits the
 * coins, marks the reward as collected and hides the screen. Collected guards against paying
 * twice.
 */
#include "Scripts/Infrastructure/Services/UI/TrophyRoad/TrophyMoneyReward.h"

#include "engine/Engine.h"
#include "engine/ui/Ui.h"

#include "Korvane/UI/CoinsSpawner.h"
#include "Scripts/AdHelper.h"
#include "Scripts/Infrastructure/Services/SaveLoad/PersistentProgressService.h"

namespace Infrastructure::Services::TrophyRoad {

ENGINE_REGISTER_COMPONENT(TrophyMoneyReward, "TrophyMoneyReward");
[[maybe_unused]] static const bool kTrophyMoneyRewardInjectable = di::RegisterInjectable<TrophyMoneyReward>();

void TrophyMoneyReward::VisitFields(engine::FieldReader& fields) {
    TrophyReward::VisitFields(fields);
    fields("Standart", Standart)("X2", X2)("X3", X3)("_standartButton", _standartButton)("_x2Button", _x2Button)(
        "_x3Button", _x3Button);
}

void TrophyMoneyReward::Construct(PersistentProgressService& persistentProgressService) {
    _persistentProgressService = &persistentProgressService;
}

void TrophyMoneyReward::OnCreate() {
    TrophyReward::OnCreate();
    // May find nothing yet; Pay looks again before it gives up on the flight.
    _coinsSpawner = engine::Runtime::Current().scene().FindFirst<Korvane::UI::CoinsSpawner>(true);
    Bind(_standartButton, [this] { Claim(1); });
    Bind(_x2Button, [this] { Claim(2); });
    Bind(_x3Button, [this] { Claim(3); });
}

void TrophyMoneyReward::Claim(int modificator) {
    if (Collected) return;  // a second tap, or a video ending after the screen was taken
    if (modificator == 1) {
        Pay(TrophyEntity.Amount);
        return;
    }
    AdHelper::TryShowReward(
        AdHelper::TrophyRoadMoney(modificator), engine::Handle<engine::SceneObject>(&object()),
        [this, modificator] {
            // Collected is read again because the plain button may have paid between the tap and
            // this callback. With an amount of 50 and a modificator of 3, Pay gets 150.
            if (!Collected) Pay(modificator * TrophyEntity.Amount);
        },
        nullptr);
}

void TrophyMoneyReward::Pay(int amount) {
    if (_persistentProgressService != nullptr) {
        if (!_coinsSpawner) _coinsSpawner = Korvane::UI::CoinsSpawner::Instance();
        if (Korvane::UI::CoinsSpawner* spawner = _coinsSpawner.get())
            spawner->Spawn(amount, *_persistentProgressService, false, false);
        else
            // No flight to show it with: the coins are paid all the same.
            _persistentProgressService->Progress().GameStats.Coins =
                _persistentProgressService->Progress().GameStats.Coins.Value() + amount;
    }
    // Runs even when there is no progress service to pay into: Finish restarts the time that
    // Initialize stopped, and the road's routine waits for Collected.
    Finish();
    Hide();
}

}  // namespace Infrastructure::Services::TrophyRoad
