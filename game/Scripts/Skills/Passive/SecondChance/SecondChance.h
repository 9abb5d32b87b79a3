// The passive skill that saves the hero once: the lethal hit is ignored, the hero comes back at
// half the maximal hit points and the skill removes itself.
#pragma once

#include "engine/Component.h"

namespace Infrastructure::Services {
class PlayerStatsService;
}

namespace Skills::Passive {

// The least the hero's health needs so far: the revive itself. The shock sphere, the halo and
// the skill holder's bookkeeping come with the skill.
class SecondChance : public engine::Component {
public:
    void Construct(Infrastructure::Services::PlayerStatsService& playerStatsService);

    // Hit points := half the maximum; the skill object goes.
    virtual void Resurrect();

private:
    Infrastructure::Services::PlayerStatsService* _playerStatsService = nullptr;
};

}  // namespace Skills::Passive
