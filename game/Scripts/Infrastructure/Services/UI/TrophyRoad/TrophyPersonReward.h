// The trophy-road reward screen for a hero variant: taking it makes the variant the player's.
// Made from its stored template when first needed.
#pragma once

#include "di/Di.h"

#include "Scripts/Infrastructure/Services/UI/TrophyRoad/TrophyReward.h"

namespace engine::ui {
class Label;
}
namespace Infrastructure::Services {
class PersistentProgressService;
namespace PlayerChoose {
class PlayerChooseService;
}
}  // namespace Infrastructure::Services

namespace Infrastructure::Services::TrophyRoad {

class TrophyPersonReward : public TrophyReward {
public:
    engine::Handle<engine::ui::Label> Description;

    // The hero choice is lazy: the start screen makes the road, which makes this screen.
    void Construct(PersistentProgressService& persistentProgressService,
                   di::Lazy<PlayerChoose::PlayerChooseService> playerChooseService);

    const StaticData::PlayerVariant* PlayerVariant() const { return TrophyEntity.PlayerVariant.asset; }
    // The button: the variant is owned from now on, and the hero cards show it.
    void Get();

    void VisitFields(engine::FieldReader& fields) override;
    void OnCreate() override;

private:
    engine::Handle<engine::ui::Button> _getButton;
    PersistentProgressService* _persistentProgressService = nullptr;
    di::Lazy<PlayerChoose::PlayerChooseService> _playerChooseService;
};

}  // namespace Infrastructure::Services::TrophyRoad
