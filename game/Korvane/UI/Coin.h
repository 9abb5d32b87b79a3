// One flying coin of a payout: bursts out of the start point, flies to the coin counter's icon
// and reports its share on arrival. Runs on real time, so coins fly while the game is paused.
#pragma once

#include <functional>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class Transform;
}

namespace Korvane::UI {

class Coin : public engine::Component {
public:
    static constexpr float BurstDistance = 10.f;
    static constexpr float BurstSeconds = 0.3f;
    static constexpr float MinFlightSeconds = 0.6f;
    static constexpr float MaxFlightSeconds = 1.0f;

    // Raised once on arrival with the coins it carries and whether they belong to the run.
    std::function<void(int amount, bool isInGame)> OnGetCoin;

    // Positions are screen points (z unused): the coin starts where it stands now.
    void Initialize(engine::Vec3 mainCoinPosition, int amount, bool isInGame);

    // Where a UI element's centre is on the screen (an object without a rectangle: its position).
    static engine::Vec3 ScreenPointOf(const engine::Transform& transform);

    int moneyAmount() const { return _moneyAmount; }
    float speedCoefficient() const { return _speedCoefficient; }

private:
    void PlaceAt(engine::Vec3 screenPoint);
    void Arrive();

    engine::Vec3 _mainCoinPosition{0.f};
    engine::Vec3 _sideDirection{0.f};
    float _speedCoefficient = MinFlightSeconds;
    int _moneyAmount = 0;
    bool _isInGame = false;
};

}  // namespace Korvane::UI
