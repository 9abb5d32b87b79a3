// Pays coin payouts into the saved record: the run's coins or the bank.
// One per scene.
#include "Korvane/UI/CoinsSpawner.h"

#include "engine/Handle.h"
#include "engine/Resources.h"

#include "Scripts/Infrastructure/Services/SaveLoad/PersistentProgressService.h"
#include "Scripts/Infrastructure/StandInTrace.h"

namespace Korvane::UI {

ENGINE_REGISTER_COMPONENT(CoinsSpawner, "CoinsSpawner");

namespace {
engine::Handle<CoinsSpawner>& Last() {
    static engine::Handle<CoinsSpawner> last;
    return last;
}
}  // namespace

CoinsSpawner* CoinsSpawner::Instance() { return Last().get(); }

void CoinsSpawner::OnCreate() { Last() = this; }

void CoinsSpawner::Spawn(int moneyAmount, Infrastructure::Services::PersistentProgressService& progressService,
                         bool /*shouldWaitTillEnd*/, bool isInGame) {
    Infrastructure::StandInTrace::Record("CoinsSpawner.Spawn");
    _progressService = &progressService;
    if (moneyAmount <= 0) return;
    OnGetCoin(moneyAmount, isInGame);
}

void CoinsSpawner::OnGetCoin(int amount, bool isInGame) {
    if (_progressService == nullptr) return;
    auto& stats = _progressService->Progress().GameStats;
    auto& total = isInGame ? stats.LevelCoins : stats.Coins;
    total = total.Value() + amount;
}

}  // namespace Korvane::UI
