/*
 * Plays the heal particle and floats the healed amount over the hero. Both the hero and the
 * particle are looked up in the player factory at each call, so no reference to an earlier hero is
 * kept.
 */
#include "Scripts/Infrastructure/Services/HealText/HealTextService.h"

#include "engine/Transform.h"

#include "Scripts/Infrastructure/Factories/PlayerFactory.h"
#include "Scripts/Infrastructure/Services/VFXText/VFXTextService.h"
#include "Scripts/Player/HealEffect.h"

namespace Infrastructure::Services::HealText {

HealTextService::HealTextService(Factories::PlayerFactory& playerFactory, VFXText::VFXTextService& vfxTextService)
    : _playerFactory(playerFactory), _vfxTextService(vfxTextService) {}

Player::HealEffect* HealTextService::HealEffect() const { return _playerFactory.HealEffectsScript.get(); }

void HealTextService::ShowHealText(float amount) {
    const engine::Transform* player = _playerFactory.PlayerTransform.get();
    if (player == nullptr) return;
    // The particle is optional: without one the number still shows.
    if (Player::HealEffect* effect = HealEffect()) effect->PlayHealEffect();
    _vfxTextService.ShowText(VFXText::VFXTextType::Heal, player->position() + engine::kUp * TextHeight, amount);
}

}  // namespace Infrastructure::Services::HealText
