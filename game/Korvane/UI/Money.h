// The template's own coin counter and the punch of the coin icon that every arriving coin plays.
// One per scene; the game uses only the punch.
#pragma once

#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace engine {
class Transform;
}
namespace engine::ui {
class Label;
}

namespace Korvane::UI {

enum class MoneyType { Real = 0, Virtual = 1 };

class Money : public engine::Component {
public:
    static constexpr const char* MoneyKey = "money";

    // The last one created.
    static Money* Instance();

    // Kept in the preference store and shown in the label.
    int RealAmount() const;
    void SetRealAmount(int amount);
    // In memory only.
    int VirtualAmount() const { return _virtualAmount; }
    void SetVirtualAmount(int amount) { _virtualAmount = amount; }

    // A short punch of the coin icon; arrivals during one add nothing to it.
    void Blink();
    bool isBlinking() const { return _isBlinking; }

    void Add(MoneyType moneyType, int amount, bool showAnimation);
    void Add(int amount, engine::Vec3 spawnPoint);
    void TestAddMoney();
    void TestVirtualAddMoney();

    void VisitFields(engine::FieldReader& fields) override;
    void OnCreate() override;

private:
    void ShowRealAmount();

    engine::Handle<engine::ui::Label> _moneyText;
    engine::Handle<engine::Transform> _coinImage;
    engine::Vec3 _blinkStrength{0.5f, 0.5f, 0.f};
    bool _isBlinking = false;
    int _virtualAmount = 0;
};

}  // namespace Korvane::UI
