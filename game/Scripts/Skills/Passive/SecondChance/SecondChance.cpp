// The passive skill that saves the hero once: the lethal hit is ignored, the hero comes back at
// half the maximal hit points and the skill removes itself.
#include "Scripts/Skills/Passive/SecondChance/SecondChance.h"

#include "di/Di.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"

#include "Scripts/Infrastructure/Services/Player/PlayerStatsService.h"

namespace Skills::Passive {

ENGINE_REGISTER_COMPONENT(SecondChance, "SecondChance");
[[maybe_unused]] static const bool kSecondChanceInjectable = di::RegisterInjectable<SecondChance>();

void SecondChance::Construct(Infrastructure::Services::PlayerStatsService& playerStatsService) {
    _playerStatsService = &playerStatsService;
}

void SecondChance::Resurrect() {
    using Infrastructure::StaticData::UpgradeType;
    if (_playerStatsService != nullptr)
        _playerStatsService->Health() = _playerStatsService->GetCurrentFloat(UpgradeType::Health).Value() * 0.5f;
    engine::Destroy(object());
}

}  // namespace Skills::Passive
