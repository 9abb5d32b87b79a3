#include "Scripts/Skills/Passive/Rage.h"

#include <algorithm>

#include "di/Di.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "rx/Disposable.h"

#include "Scripts/Infrastructure/Services/Player/PlayerStatsService.h"
#include "Scripts/Infrastructure/Services/Skills/SkillHolderService.h"
#include "Scripts/Infrastructure/StaticData/Skills/SkillData.h"
#include "Scripts/Player/PlayerBlinker.h"

namespace Skills::Passive {

ENGINE_REGISTER_COMPONENT(Rage, "Rage");
[[maybe_unused]] static const bool kRageInjectable = di::RegisterInjectable<Rage>();

void Rage::Activate() {
    // A copy carried by something other than the hero finds no tinter and tints nothing.
    _highlight = object().GetComponentInParent<Player::PlayerBlinker>();
    // The boost for the hit points at the moment of taking the skill; kept, so the first value
    // the subscription delivers replaces it instead of adding a second one.
    UpdateRageValue();
    Stats().Health().Subscribe([this](float) { UpdateRageValue(); }).AddTo(*this, engine::Lifetime::UntilDisabled);
}

void Rage::UpdateRageValue() {
    // Not clamped for the tint: below zero hit points it passes 1.
    const float rage = 1.f - Stats().Health().Value() / Stats().GetCurrentFloat(UpgradeType::Health).Value();
    if (Player::PlayerBlinker* highlight = _highlight.get()) highlight->SetRage(rage);
    const float previous = _boostPercentage;
    _boostPercentage = std::clamp(rage, 0.f, 1.f) * Data().GetFloatModificator(UpgradeType::AttackStrength, Level.Value());
    // One change, so readers of the attack strength never see it without either boost.
    rx::ReactiveProperty<float>& attack = Stats().GetUpgradableFloat(UpgradeType::AttackStrength);
    attack.SetValue(attack.Value() - previous + _boostPercentage);
}

}  // namespace Skills::Passive
