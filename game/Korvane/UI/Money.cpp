/*
 * Keeps two amounts: a real one, read from the preference store on each request, and a virtual one
 * held in a member and not shown here. Setting the real amount also rewrites the label. The icon
 * punch is independent of both and guarded by a flag.
 */
#include "Korvane/UI/Money.h"

#include <stdexcept>
#include <string>

#include "engine/Engine.h"
#include "engine/ui/Ui.h"
#include "tween/Tween.h"

#include "Korvane/UI/CoinBlinker.h"
#include "Korvane/UI/LastCreated.h"

namespace Korvane::UI {

ENGINE_REGISTER_COMPONENT(Money, "Money");

namespace {
constexpr float kBlinkSeconds = 0.1f;
}  // namespace

Money* Money::Instance() { return LastCreated<Money>().get(); }

void Money::VisitFields(engine::FieldReader& fields) {
    fields("_moneyText", _moneyText)("_coinImage", _coinImage)("_blinkStrength", _blinkStrength);
}

void Money::OnCreate() {
    LastCreated<Money>() = this;
    ShowRealAmount();
}

int Money::RealAmount() const { return engine::Runtime::Current().preferences().GetInt(MoneyKey, 0); }

void Money::SetRealAmount(int amount) {
    engine::Runtime::Current().preferences().SetInt(MoneyKey, amount);
    ShowRealAmount();
}

void Money::ShowRealAmount() {
    if (engine::ui::Label* label = _moneyText.get()) label->SetText(std::to_string(RealAmount()));
}

void Money::Blink() {
    if (_isBlinking) return;
    // Without an assigned icon, the coin blinker's transform is looked up once and kept for later
    // punches.
    if (!_coinImage) {
        if (auto* blinker = engine::Runtime::Current().scene().FindFirst<CoinBlinker>(true))
            _coinImage = engine::Handle<engine::Transform>(&blinker->transform());
    }
    engine::Transform* icon = _coinImage.get();
    if (icon == nullptr) return;  // no icon to punch: the coins are paid all the same
    // Set only when there is an icon to punch: the tween's completion is what clears it, and
    // without a tween later calls would stop at the first check.
    _isBlinking = true;
    // Unscaled, so it plays even while game time is stopped. Linked to this component because the
    // callback holds a bare pointer to it.
    tween::PunchScale(*icon, _blinkStrength, kBlinkSeconds, 1, 0)
        .SetUnscaled()
        .LinkTo(*this)
        .OnComplete([this] { _isBlinking = false; });
}

void Money::Add(MoneyType moneyType, int amount, bool showAnimation) {
    switch (moneyType) {
        case MoneyType::Virtual:
            _virtualAmount += amount;
            return;
        case MoneyType::Real:
            // A call that asks for the animation leaves the stored amount alone.
            if (!showAnimation) SetRealAmount(RealAmount() + amount);
            return;
    }
    // Both enum values return above, so only a number cast from outside the enum gets here.
    throw std::out_of_range("moneyType");
}

void Money::Add(int /*amount*/, engine::Vec3 /*spawnPoint*/) {}

void Money::TestAddMoney() {}

void Money::TestVirtualAddMoney() { _virtualAmount += engine::Runtime::Current().random().Range(5, 30); }

}  // namespace Korvane::UI
