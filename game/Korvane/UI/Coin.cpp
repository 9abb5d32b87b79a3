/*
 * Flies one coin in two tweened legs, a short burst in a random direction and then the way to the
 * target, and hands over its amount at the end. Points are in screen space for objects with a
 * rectangle and plain positions for others; reading and placing make the same distinction, so the
 * legs join up.
 */
#include "Korvane/UI/Coin.h"

#include <glm/geometric.hpp>

#include "engine/Engine.h"
#include "engine/ui/Ui.h"
#include "tween/Tween.h"

namespace Korvane::UI {

ENGINE_REGISTER_COMPONENT(Coin, "Coin");

engine::Vec3 Coin::ScreenPointOf(const engine::Transform& transform) {
    if (const auto* rect = transform.object().GetComponent<engine::ui::RectTransform>()) {
        const engine::Vec2 centre = rect->screenRect().center();
        return {centre.x, centre.y, 0.f};
    }
    return transform.position();
}

void Coin::PlaceAt(engine::Vec3 screenPoint) {
    if (auto* rect = object().GetComponent<engine::ui::RectTransform>())
        rect->SetScreenPosition({screenPoint.x, screenPoint.y});
    else
        transform().SetPosition(screenPoint);
}

void Coin::Initialize(engine::Vec3 mainCoinPosition, int amount, bool isInGame) {
    engine::Random& random = engine::Runtime::Current().random();
    engine::Vec3 side = random.OnUnitSphere();
    side.z = 0.f;
    // Flattening shortens the random unit vector, so it is normalized again to give every burst
    // the same length. A vector pointing almost straight along z has no usable direction left, and
    // normalizing it would divide by about zero; that coin gets no sideways burst.
    _sideDirection = glm::length(side) > 0.00001f ? glm::normalize(side) * BurstDistance : engine::Vec3(0.f);
    // This is the second leg's duration in seconds, so a larger value means a slower coin.
    _speedCoefficient = random.Range(MinFlightSeconds, MaxFlightSeconds);
    transform().SetEulerAngles({0.f, 0.f, static_cast<float>(random.Range(-90, 90))});
    _mainCoinPosition = mainCoinPosition;
    _moneyAmount = amount;
    _isInGame = isInGame;

    const engine::Vec3 start = ScreenPointOf(transform());
    const engine::Vec3 burst = start + _sideDirection;
    auto along = [this](engine::Vec3 from, engine::Vec3 to) {
        return [this, from, to](float t) { PlaceAt(from + (to - from) * t); };
    };
    auto zero = [] { return 0.f; };
    tween::MakeSequence()
        .Append(tween::To(zero, along(start, burst), 1.f, BurstSeconds).SetEase(tween::Ease::InBack))
        .Append(tween::To(zero, along(burst, mainCoinPosition), 1.f, _speedCoefficient).SetEase(tween::Ease::InBack))
        .SetUnscaled()
        .LinkTo(*this)
        .OnComplete([this] { Arrive(); });
}

void Coin::Arrive() {
    auto handler = std::move(OnGetCoin);
    // A moved-from std::function has an unspecified state, so it is cleared explicitly; the
    // handler runs from the local copy and cannot be raised twice.
    OnGetCoin = nullptr;
    if (handler) handler(_moneyAmount, _isInGame);
    engine::Destroy(object());
}

}  // namespace Korvane::UI
