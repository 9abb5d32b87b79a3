// The heal feedback: the hero's heal particle and a floating number over the hero.
// Created eagerly with the game scene's container.
#pragma once

#include "di/Di.h"

// Whoever binds this class resolves its collaborators, so their full classes come with it.
#include "Scripts/Infrastructure/Factories/PlayerFactory.h"
#include "Scripts/Infrastructure/Services/VFXText/VFXTextService.h"

namespace Player {
class HealEffect;
}

namespace Infrastructure::Services::HealText {

class HealTextService {
public:
    using Interfaces = di::Interfaces<>;
    using Inject = di::Ctor<Factories::PlayerFactory&, VFXText::VFXTextService&>;

    // How far above the hero's feet the number shows.
    static constexpr float TextHeight = 3.f;

    HealTextService(Factories::PlayerFactory& playerFactory, VFXText::VFXTextService& vfxTextService);

    // The hero's heal particle; none outside a run.
    Player::HealEffect* HealEffect() const;

    // Also for an amount of 0: the particle plays and 0 shows. Nothing without a hero.
    void ShowHealText(float amount);

private:
    Factories::PlayerFactory& _playerFactory;
    VFXText::VFXTextService& _vfxTextService;
};

}  // namespace Infrastructure::Services::HealText
