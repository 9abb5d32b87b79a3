// The short notice after a refused chest: it stays while the game is paused and goes once time
// runs again.
#pragma once

#include "engine/Component.h"

namespace Infrastructure::Services::Chest {

class CollectYourCrystalsUI : public engine::Component {
public:
    void OnFrame() override;
};

}  // namespace Infrastructure::Services::Chest
