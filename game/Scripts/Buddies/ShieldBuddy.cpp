// The shield buddy: sets off the hero's push-back explosion every few seconds, the first at once.
#include "Scripts/Buddies/ShieldBuddy.h"

#include "Scripts/Buddies/BuddyInjection.h"
#include "di/InjectorRegistry.h"
#include "engine/Resources.h"

#include "Scripts/Infrastructure/Factories/PlayerFactory.h"
#include "Scripts/Player/LevelUpExplosion.h"

namespace Buddies {

ENGINE_REGISTER_COMPONENT(ShieldBuddy, "ShieldBuddy");
[[maybe_unused]] static const bool kInjectable = di::RegisterInjectable<ShieldBuddy>();

void ShieldBuddy::VisitFields(engine::FieldReader& fields) {
    BuddyCommon::VisitFields(fields);
    fields("_timer", _timer);
}

void ShieldBuddy::OnStart() {
    BuddyCommon::OnStart();
    StartRoutine(SpawnShield());
}

engine::Routine ShieldBuddy::SpawnShield() {
    for (;;) {
        // The hero's explosion, while a hero with one exists.
        if (PlayerFactory != nullptr)
            if (Player::LevelUpExplosion* explosion = PlayerFactory->LevelUpExplosion.get()) explosion->Explode();
        co_await engine::WaitSeconds(_timer);
    }
}

}  // namespace Buddies
