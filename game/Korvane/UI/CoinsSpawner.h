// Shows a payout of coins as up to 35 coins flying to the coin counter, each paying its share
// into the saved record on arrival: the run's coins or the bank. One per scene, on a canvas.
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Handle.h"

namespace engine {
class Transform;
}
namespace Infrastructure::Services {
class PersistentProgressService;
}

namespace Korvane::UI {

class Coin;

class CoinsSpawner : public engine::Component {
public:
    static constexpr int MaximalCoinsCount = 35;

    // The last one created.
    static CoinsSpawner* Instance();

    // What each coin of a payout of `moneyAmount` carries: an even share, the last coin the rest.
    // Empty for 0 or less.
    static std::vector<int> SplitIntoCoins(int moneyAmount);

    // The arrivals pay into `progressService`'s record, whichever payout they belong to.
    void Spawn(int moneyAmount, Infrastructure::Services::PersistentProgressService& progressService,
               bool shouldWaitTillEnd, bool isInGame);
    void OnGetCoin(int amount, bool isInGame);
    void SpawnCoinsFromWinScreen();

    void VisitFields(engine::FieldReader& fields) override;
    void OnCreate() override;

private:
    engine::Transform* Destination();

    engine::TemplateRef _coinPrefab;
    engine::Handle<engine::Transform> _mainCoin;
    engine::Handle<engine::Transform> _coinStartPosition;
    std::vector<engine::Handle<Coin>> _coins;
    Infrastructure::Services::PersistentProgressService* _progressService = nullptr;
};

}  // namespace Korvane::UI
