// A heal on the ground: hit points back, up to the maximum, more with the health bonus.
#pragma once

#include "Scripts/Collectables/Collectable.h"

namespace Infrastructure::Services::HealText {
class HealTextService;
}

namespace Collectables {

class HealCollectable : public Collectable {
public:
    static constexpr float HealAmount = 100.f;

    void SetParametres(Infrastructure::Services::HealText::HealTextService& healTextService) {
        _healTextService = &healTextService;
    }

    void CollectableUse() override;

private:
    Infrastructure::Services::HealText::HealTextService* _healTextService = nullptr;
};

}  // namespace Collectables
