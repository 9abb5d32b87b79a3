/*
 * Shows the hero's health as the fill of an image. Enable switches the object on and subscribes to
 * the health value, each new value sets the fill, and Disable switches the object off, which ends
 * the subscription. Construct must have run before Enable.
 */
#include "Scripts/Infrastructure/Services/UI/PlayerBar/PlayerBarService.h"

#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/ui/Ui.h"

#include "Scripts/Infrastructure/Services/Player/PlayerStatsService.h"
#include "Scripts/Infrastructure/StaticData/PlayerVariants/UpgradeType.h"

namespace Infrastructure::Services::PlayerBar {

ENGINE_REGISTER_COMPONENT(PlayerBarService, "PlayerBarService");
[[maybe_unused]] static const bool kPlayerBarInjectable = di::RegisterInjectable<PlayerBarService>();

void PlayerBarService::VisitFields(engine::FieldReader& fields) { fields("_hp", _hp); }

void PlayerBarService::Construct(PlayerStatsService& playerStatsService) { _playerStatsService = &playerStatsService; }

void PlayerBarService::Enable() {
    object().SetActive(true);
    engine::ui::Image* hp = _hp.get();
    if (hp == nullptr) return;
    // Full until the subscription delivers a value.
    hp->SetFillAmount(1.f);
    PlayerStatsService* stats = _playerStatsService;
    stats->Health()
        .Subscribe([this, stats](float health) {
            engine::ui::Image* bar = _hp.get();
            if (bar == nullptr) return;
            // The maximum is read anew for each health value, so an upgrade counts from the next
            // one on: 30 of 120 points fill 0.25.
            const float maximum = stats->GetCurrentFloat(StaticData::UpgradeType::Health).Value();
            // A hero without hit points to have shows an empty bar.
            bar->SetFillAmount(maximum > 0.f ? health / maximum : 0.f);
        })
        .AddTo(*this, engine::Lifetime::UntilDisabled);
}

void PlayerBarService::Disable() {
    object().SetActive(false);
}

bool PlayerBarService::isShown() const { return object().activeInHierarchy(); }

// Reads the fill back from the image; without an image it is 0.
float PlayerBarService::fill() const {
    const engine::ui::Image* hp = _hp.get();
    return hp != nullptr ? hp->fillAmount() : 0.f;
}

}  // namespace Infrastructure::Services::PlayerBar
