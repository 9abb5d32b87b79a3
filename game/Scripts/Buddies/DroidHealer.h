// The healing buddy: a share of the hero's maximum health every few seconds, the first at once.
#pragma once

#include "engine/Routine.h"

#include "Scripts/Buddies/BuddyCommon.h"

namespace Infrastructure::Services {
class PlayerStatsService;
}
namespace Infrastructure::Services::HealText {
class HealTextService;
}

namespace Buddies {

class DroidHealer : public BuddyCommon {
public:
    using InjectBase = BuddyCommon;

    void Construct(Infrastructure::Services::PlayerStatsService& playerStatsService,
                   Infrastructure::Services::HealText::HealTextService& healTextService);

    float MaxHealth() const;
    // One heal: answers the health actually gained.
    float HealOnce();

    void OnStart() override;
    void OnFrame() override;
    void VisitFields(engine::FieldReader& fields) override;

private:
    engine::Routine Healing();

    float _healPercent = 0.017f;
    float _healInterval = 5.f;
    Infrastructure::Services::PlayerStatsService* _playerStatsService = nullptr;
    Infrastructure::Services::HealText::HealTextService* _healTextService = nullptr;
};

}  // namespace Buddies
