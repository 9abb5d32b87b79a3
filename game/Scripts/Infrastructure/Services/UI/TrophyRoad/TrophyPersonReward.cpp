/*
 * Hands a hero variant to the player: the button calls Get, which marks the reward as collected,
 * records the variant as purchased in the progress, refreshes the hero cards and hides the screen.
 */
#include "Scripts/Infrastructure/Services/UI/TrophyRoad/TrophyPersonReward.h"

#include "engine/Resources.h"
#include "engine/ui/Ui.h"

#include "Scripts/Infrastructure/Services/SaveLoad/PersistentProgressService.h"
#include "Scripts/Infrastructure/Services/UI/PlayerChoose/PlayerChooseService.h"

namespace Infrastructure::Services::TrophyRoad {

ENGINE_REGISTER_COMPONENT(TrophyPersonReward, "TrophyPersonReward");
[[maybe_unused]] static const bool kTrophyPersonRewardInjectable = di::RegisterInjectable<TrophyPersonReward>();

void TrophyPersonReward::VisitFields(engine::FieldReader& fields) {
    TrophyReward::VisitFields(fields);
    fields("Description", Description)("_getButton", _getButton);
}

void TrophyPersonReward::Construct(PersistentProgressService& persistentProgressService,
                                   di::Lazy<PlayerChoose::PlayerChooseService> playerChooseService) {
    _persistentProgressService = &persistentProgressService;
    _playerChooseService = playerChooseService;
}

void TrophyPersonReward::OnCreate() {
    TrophyReward::OnCreate();
    Bind(_getButton, [this] { Get(); });
}

void TrophyPersonReward::Get() {
    // A second tap finds the reward taken and does nothing.
    if (Collected) return;
    // Called outside the check below, so time runs again and the road goes on even for a reward
    // without a variant.
    Finish();
    if (const StaticData::PlayerVariant* variant = PlayerVariant(); variant && _persistentProgressService) {
        // Ownership is written before RefreshPlates, so the refresh can read it. A variant already
        // owned simply stays true.
        _persistentProgressService->Progress().PurchasedVariants.PurchasedVariant[variant->UniqueId] = true;
        _playerChooseService->RefreshPlates();
    }
    Hide();
}

}  // namespace Infrastructure::Services::TrophyRoad
