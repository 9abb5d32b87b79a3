/*
 * Splits a payout into shares, launches one coin per share from the start point to the counter's
 * icon, and credits each share when its coin arrives. Spawn remembers the progress service, and
 * each coin's callback leads back to OnGetCoin, which updates the record and makes the money
 * display blink. The total therefore grows step by step during the flight, except when no flight
 * can be shown and the whole sum is credited at once.
 */
#include "Korvane/UI/CoinsSpawner.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Engine.h"
#include "engine/ui/Ui.h"

#include "Korvane/UI/Coin.h"
#include "Korvane/UI/CoinBlinker.h"
#include "Korvane/UI/LastCreated.h"
#include "Korvane/UI/Money.h"
#include "Scripts/Infrastructure/Services/SaveLoad/PersistentProgressService.h"

namespace Korvane::UI {

ENGINE_REGISTER_COMPONENT(CoinsSpawner, "CoinsSpawner");

CoinsSpawner* CoinsSpawner::Instance() { return LastCreated<CoinsSpawner>().get(); }

void CoinsSpawner::VisitFields(engine::FieldReader& fields) {
    fields("_coinPrefab", _coinPrefab)("_mainCoin", _mainCoin)("_coinStartPosition", _coinStartPosition);
}

void CoinsSpawner::OnCreate() { LastCreated<CoinsSpawner>() = this; }

std::vector<int> CoinsSpawner::SplitIntoCoins(int moneyAmount) {
    if (moneyAmount <= 0) return {};
    // No coin carries zero: 10 gives ten coins of 1. For 100 there are 35 coins with a share of 2,
    // and the last takes 100 - 34 * 2 = 32, so the shares add up to the payout exactly.
    const int count = std::min(moneyAmount, MaximalCoinsCount);
    const int share = moneyAmount / count;
    std::vector<int> coins(static_cast<size_t>(count), share);
    coins.back() = moneyAmount - (count - 1) * share;
    return coins;
}

// The counter's icon lives on the coin count screen, made after the scene: without an editor
// link the spawner flies to the icon its marker names.
engine::Transform* CoinsSpawner::Destination() {
    // The icon found is kept in the handle, so the scene is searched again only while the handle
    // is empty.
    if (!_mainCoin) {
        if (auto* blinker = engine::Runtime::Current().scene().FindFirst<CoinBlinker>(true))
            _mainCoin = engine::Handle<engine::Transform>(&blinker->transform());
    }
    return _mainCoin.get();
}

void CoinsSpawner::Spawn(int moneyAmount, Infrastructure::Services::PersistentProgressService& progressService,
                         bool shouldWaitTillEnd, bool isInGame) {
    // Held as a bare pointer and used when coins arrive, so the service must outlive the flights.
    _progressService = &progressService;
    const std::vector<int> shares = SplitIntoCoins(moneyAmount);
    if (shares.empty()) return;
    engine::Transform* destination = Destination();
    if (!_coinPrefab || destination == nullptr) {
        // Nothing to show the flight with: paid at once rather than lost.
        OnGetCoin(moneyAmount, isInGame);
        return;
    }
    const engine::Vec3 target = Coin::ScreenPointOf(*destination);
    engine::Transform* start = _coinStartPosition.get();
    const engine::Vec3 from = start != nullptr ? Coin::ScreenPointOf(*start) : Coin::ScreenPointOf(transform());
    // Drops handles of coins already gone, so the list does not grow with each payout.
    std::erase_if(_coins, [](const engine::Handle<Coin>& coin) { return !coin; });

    engine::InstantiateArgs args;
    args.parent = &transform();
    args.rotation = engine::Identity();
    for (int share : shares) {
        engine::SceneObject& made = engine::Resources::Shared().Instantiate(*_coinPrefab.value, args);
        Coin* coin = made.GetComponent<Coin>();
        if (coin == nullptr) {
            engine::DestroyImmediate(made);
            throw std::runtime_error("the coin template \"" + _coinPrefab.path + "\" has no Coin");
        }
        // Placed before Initialize, which takes the coin's current position as the start of its
        // flight.
        if (auto* rect = made.GetComponent<engine::ui::RectTransform>()) rect->SetScreenPosition({from.x, from.y});
        if (shouldWaitTillEnd) _coins.emplace_back(coin);
        coin->OnGetCoin = [this](int amount, bool inGame) { OnGetCoin(amount, inGame); };
        coin->Initialize(target, share, isInGame);
    }
}

void CoinsSpawner::OnGetCoin(int amount, bool isInGame) {
    // No service is known until the first Spawn, so an earlier call credits nothing.
    if (_progressService == nullptr) return;
    auto& stats = _progressService->Progress().GameStats;
    auto& total = isInGame ? stats.LevelCoins : stats.Coins;
    total = total.Value() + amount;
    if (Money* money = Money::Instance()) money->Blink();
}

void CoinsSpawner::SpawnCoinsFromWinScreen() {
    if (Money* money = Money::Instance()) money->SetVirtualAmount(0);
}

}  // namespace Korvane::UI
