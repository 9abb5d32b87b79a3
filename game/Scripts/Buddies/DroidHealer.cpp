// The healing buddy: a share of the hero's maximum health every few seconds, the first at once.
#include "Scripts/Buddies/DroidHealer.h"

#include <algorithm>

#include "Scripts/Buddies/BuddyInjection.h"
#include "di/InjectorRegistry.h"
#include "engine/Math.h"
#include "engine/Resources.h"
#include "engine/Transform.h"

#include "Scripts/Infrastructure/Services/HealText/HealTextService.h"
#include "Scripts/Infrastructure/Services/Player/PlayerStatsService.h"

namespace Buddies {

ENGINE_REGISTER_COMPONENT(DroidHealer, "DroidHealer");
// Registration happens as this constant is initialised; its value is not read.
[[maybe_unused]] static const bool kInjectable = di::RegisterInjectable<DroidHealer>();

// Takes only what healing needs; InjectBase in the header names BuddyCommon, whose own Construct
// takes the rest.
void DroidHealer::Construct(Infrastructure::Services::PlayerStatsService& playerStatsService,
                            Infrastructure::Services::HealText::HealTextService& healTextService) {
    _playerStatsService = &playerStatsService;
    _healTextService = &healTextService;
}

void DroidHealer::VisitFields(engine::FieldReader& fields) {
    BuddyCommon::VisitFields(fields);
    fields("_healPercent", _healPercent)("_healInterval", _healInterval);
}

// Reads the current value on each call, so a raised maximum counts from the next heal; without the
// stats service it is 0.
float DroidHealer::MaxHealth() const {
    if (_playerStatsService == nullptr) return 0.f;
    return _playerStatsService->GetCurrentFloat(Infrastructure::StaticData::UpgradeType::Health).Value();
}

float DroidHealer::HealOnce() {
    if (_playerStatsService == nullptr) return 0.f;
    const float max = MaxHealth();
    const float gain = std::max(0.f, _healPercent * max);
    rx::ReactiveProperty<float>& health = _playerStatsService->Health();
    const float before = health.Value();
    // Capped at the maximum: with a maximum of 100 the gain is 1.7, so health 50 becomes 51.7,
    // while health 99 becomes 100 and only 1 is reported as gained.
    const float after = std::min(before + gain, max);
    health.SetValue(after);
    const float gained = after - before;
    if (_healTextService != nullptr) _healTextService->ShowHealText(gained);
    return gained;
}

void DroidHealer::OnStart() {
    // The base builds the orbit first; the healing routine starts after it.
    BuddyCommon::OnStart();
    StartRoutine(Healing());
}

engine::Routine DroidHealer::Healing() {
    for (;;) {
        HealOnce();
        // The interval is read anew on each pass, and the loop has no exit of its own, so it lasts
        // until the routine is stopped from outside.
        co_await engine::WaitSeconds(_healInterval);
    }
}

void DroidHealer::OnFrame() {
    // Only the heading: no tilt toward the orbit point.
    const engine::Vec3 euler = transform().eulerAngles();
    // The base's physics step sets a full look rotation again and again, so pitch and roll are
    // zeroed every frame and only the yaw stays.
    transform().SetEulerAngles({0.f, euler.y, 0.f});
}

}  // namespace Buddies
