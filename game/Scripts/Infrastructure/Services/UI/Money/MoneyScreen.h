// The coin count of the saved record: the bank plus the coins of the present run.
// Made from its stored template when the game scene starts.
#pragma once

#include "di/Di.h"
#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Handle.h"
#include "rx/Rx.h"

namespace engine::ui {
class Label;
}
namespace Infrastructure::Services {
class GameStats;
class PersistentProgressService;
}  // namespace Infrastructure::Services

namespace Infrastructure::Services::Money {

class MoneyScreen : public engine::Component {
public:
    void Construct(PersistentProgressService& progressService);

    GameStats& gameStats() const;

    void VisitFields(engine::FieldReader& fields) override;
    void OnStart() override;

private:
    void Show(int coins);

    engine::Handle<engine::ui::Label> _text;
    PersistentProgressService* _progressService = nullptr;
    rx::CompositeDisposable _subscriptions;
};

}  // namespace Infrastructure::Services::Money
