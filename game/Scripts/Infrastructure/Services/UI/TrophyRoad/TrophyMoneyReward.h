// The trophy-road reward screen for coins: taken as they are, or doubled or tripled for a
// rewarded video, and paid with the coin flight. Made from its stored template when first needed.
#pragma once

#include "di/Di.h"

#include "Scripts/Infrastructure/Services/UI/TrophyRoad/TrophyReward.h"

namespace engine::ui {
class Label;
}
namespace Korvane::UI {
class CoinsSpawner;
}
namespace Infrastructure::Services {
class PersistentProgressService;
}

namespace Infrastructure::Services::TrophyRoad {

class TrophyMoneyReward : public TrophyReward {
public:
    engine::Handle<engine::ui::Label> Standart;
    engine::Handle<engine::ui::Label> X2;
    engine::Handle<engine::ui::Label> X3;

    void Construct(PersistentProgressService& persistentProgressService);

    // The buttons: 1 pays the amount; 2 and 3 pay that many times it once a video was watched,
    // and leave the screen open when none was.
    void Claim(int modificator);

    void VisitFields(engine::FieldReader& fields) override;
    void OnCreate() override;

private:
    void Pay(int amount);

    engine::Handle<engine::ui::Button> _standartButton;
    engine::Handle<engine::ui::Button> _x2Button;
    engine::Handle<engine::ui::Button> _x3Button;
    PersistentProgressService* _persistentProgressService = nullptr;
    engine::Handle<Korvane::UI::CoinsSpawner> _coinsSpawner;
};

}  // namespace Infrastructure::Services::TrophyRoad
