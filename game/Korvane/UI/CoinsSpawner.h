// Pays coin payouts into the saved record: the run's coins or the bank.
// One per scene.
#pragma once

#include "engine/Component.h"

namespace Infrastructure::Services {
class PersistentProgressService;
}

namespace Korvane::UI {

// The least the pick-ups need so far: every payout is paid at once, as if each coin had
// already reached the counter.
class CoinsSpawner : public engine::Component {
public:
    // Marks a stand-in: the real class has no such member.
    static constexpr bool IsStandIn = true;
    static constexpr int MaximalCoinsCount = 35;

    // The last one created.
    static CoinsSpawner* Instance();

    void Spawn(int moneyAmount, Infrastructure::Services::PersistentProgressService& progressService,
               bool shouldWaitTillEnd, bool isInGame);
    void OnGetCoin(int amount, bool isInGame);

    void OnCreate() override;

private:
    Infrastructure::Services::PersistentProgressService* _progressService = nullptr;
};

}  // namespace Korvane::UI
